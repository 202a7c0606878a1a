import QtQuick
import Brisalumen

// The brand gradient (red, violet, blue from the top-left to the
// bottom-right corner) in a rectangle with rounded corners, made once as a
// picture. Not a Shape: under the software scene graph a Shape scrolled
// wholly out of its clip was painted unclipped over the rest of the window.
RellenoRedondeado {
    property real radio: 0

    radios: Qt.vector4d(radio, radio, radio, radio)
    colorInicio: Tema.acento
    colorMedio: Tema.violeta
    posicionMedio: 0.52
    colorFin: Tema.secundario
}
