import QtQuick

Boton { estilo: "relleno" }
