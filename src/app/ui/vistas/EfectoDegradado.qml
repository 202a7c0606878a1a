import QtQuick
import QtQuick.Window

// The base of the program's rounded effects: a shader that may paint a
// linear gradient from the top-left corner to fin (the bottom-right corner
// unless set), with an optional middle stop, and works in device pixels so
// the corners' antialiasing is one pixel wide.
ShaderEffect {
    property color colorInicio: "transparent"
    property color colorFin: "transparent"
    property color colorMedio: "transparent"
    // Where the middle stop is, 0 … 1; none when negative.
    property real posicionMedio: -1
    property point fin: Qt.point(width, height)

    readonly property real _dpr: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    property size tamano: Qt.size(width * _dpr, height * _dpr)
    property vector4d color0: Qt.vector4d(colorInicio.r, colorInicio.g, colorInicio.b, colorInicio.a)
    property vector4d color1: Qt.vector4d(colorFin.r, colorFin.g, colorFin.b, colorFin.a)
    property vector4d color2: posicionMedio >= 0 ? Qt.vector4d(colorMedio.r, colorMedio.g, colorMedio.b, colorMedio.a) : color1
    property real medio: posicionMedio >= 0 ? Math.min(posicionMedio, 1) : 1
    property size direccion: Qt.size(fin.x * _dpr, fin.y * _dpr)
}
