import QtQuick

Boton { estilo: "contorno" }
