import QtQuick
import Brisalumen

// A rounded area filled with a gradient from its top-left to its
// bottom-right corner: two colours, or three with the middle one halfway.
RellenoRedondeado {
    id: fondo
    property var colores: [Tema.secundario, Tema.fondo]
    property real radio: 0

    radios: Qt.vector4d(radio, radio, radio, radio)
    colorInicio: colores[0]
    colorFin: colores[colores.length - 1]
    colorMedio: colores.length > 2 ? colores[1] : "transparent"
    posicionMedio: colores.length > 2 ? 0.5 : -1
}
