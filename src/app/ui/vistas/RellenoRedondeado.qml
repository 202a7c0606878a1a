import QtQuick
import QtQuick.Window

// A picture over a diagonal gradient, both clipped to rounded corners and
// drawn in one pass: no offscreen layer and mask per picture. The picture
// (an Image, usually hidden) is cropped at its centre to fill the item.
ShaderEffect {
    id: relleno
    // The Image to show; its opacity here is opacidadFoto.
    property Item foto: null
    property real opacidadFoto: 1
    // Top-left, top-right, bottom-right, bottom-left.
    property vector4d radios: Qt.vector4d(0, 0, 0, 0)
    // The gradient from the top-left to the bottom-right corner, shown
    // beneath the picture while conFondo.
    property color colorInicio: "transparent"
    property color colorFin: "transparent"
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

    fragmentShader: "relleno_redondeado.frag.qsb"
}
