import QtQuick

// An item's layer clipped to rounded corners, or painted with a gradient
// through its alpha (text in gradient colours): use it as layer.effect.
// One fixed shader, no mask texture.
EfectoDegradado {
    id: mascara
    property var source: null
    property real radio: 0
    // Paints the gradient (colorInicio … colorFin) where the source is
    // opaque, instead of the source's own colours.
    property bool degradado: false

    property real radioPx: radio * _dpr
    property real conDegradado: degradado ? 1 : 0

    fragmentShader: "mascara_redondeada.frag.qsb"
}
