import QtQuick

// A picture over a gradient, both clipped to rounded corners and drawn in
// one pass: no offscreen layer and mask per picture. The picture (an Image,
// usually hidden) is cropped at its centre to fill the item; without one it
// is a rounded gradient.
EfectoDegradado {
    id: relleno
    // The Image to show; its opacity here is opacidadFoto.
    property Item foto: null
    property real opacidadFoto: 1
    // Top-left, top-right, bottom-right, bottom-left.
    property vector4d radios: Qt.vector4d(0, 0, 0, 0)
    // The gradient (colorInicio … colorFin) shows beneath the picture while
    // conFondo.
    property bool conFondo: true

    readonly property Item _vacia: Item {}

    property vector4d radiosPx: Qt.vector4d(radios.x * _dpr, radios.y * _dpr, radios.z * _dpr, radios.w * _dpr)
    property var imagen: foto ? foto : _vacia
    property size tamanoFoto: foto && foto.implicitWidth > 0 ? Qt.size(foto.implicitWidth, foto.implicitHeight) : Qt.size(1, 1)
    property real opacidad: foto && foto.status === Image.Ready ? opacidadFoto : 0
    property real fondo: conFondo ? 1 : 0

    fragmentShader: "relleno_redondeado.frag.qsb"
}
