import QtQuick
import QtQuick.Window

// A picture over a gradient, both clipped to rounded corners and drawn in
// one pass: no offscreen layer and mask per picture. The picture (an Image,
// usually hidden) is cropped at its centre to fill the item; without one it
// is a rounded gradient.
ShaderEffect {
    id: relleno
    // The Image to show; its opacity here is opacidadFoto.
    property Item foto: null
    property real opacidadFoto: 1
    // Top-left, top-right, bottom-right, bottom-left.
    property vector4d radios: Qt.vector4d(0, 0, 0, 0)
    // The gradient from the top-left corner to fin (the bottom-right corner
    // unless set), with an optional middle stop, shown beneath the picture
    // while conFondo.
    property color colorInicio: "transparent"
    property color colorFin: "transparent"
    property color colorMedio: "transparent"
    // Where the middle stop is, 0 … 1; none when negative.
    property real posicionMedio: -1
    property point fin: Qt.point(width, height)
    property bool conFondo: true

    readonly property real _dpr: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    readonly property Item _vacia: Item {}

    // Sizes in device pixels, so the corners' antialiasing is one pixel wide.
    property size tamano: Qt.size(width * _dpr, height * _dpr)
    property vector4d radiosPx: Qt.vector4d(radios.x * _dpr, radios.y * _dpr, radios.z * _dpr, radios.w * _dpr)
    property var imagen: foto ? foto : _vacia
    property size tamanoFoto: foto && foto.implicitWidth > 0 ? Qt.size(foto.implicitWidth, foto.implicitHeight) : Qt.size(1, 1)
    property real opacidad: foto && foto.status === Image.Ready ? opacidadFoto : 0
    property real fondo: conFondo ? 1 : 0
    property vector4d color0: Qt.vector4d(colorInicio.r, colorInicio.g, colorInicio.b, colorInicio.a)
    property vector4d color1: Qt.vector4d(colorFin.r, colorFin.g, colorFin.b, colorFin.a)
    property vector4d color2: posicionMedio >= 0 ? Qt.vector4d(colorMedio.r, colorMedio.g, colorMedio.b, colorMedio.a) : color1
    property real medio: posicionMedio >= 0 ? Math.min(posicionMedio, 1) : 1
    property size direccion: Qt.size(fin.x * _dpr, fin.y * _dpr)

    fragmentShader: "relleno_redondeado.frag.qsb"
}
