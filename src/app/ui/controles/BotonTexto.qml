import QtQuick

Boton { estilo: "texto" }
