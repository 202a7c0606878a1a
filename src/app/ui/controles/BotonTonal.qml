import QtQuick

Boton { estilo: "tonal" }
