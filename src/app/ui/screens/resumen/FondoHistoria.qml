import QtQuick

// A page's gradient whose direction drifts: from (v − 1, −1) to
// (1 − 0.6 v, 1) in alignment units (−1 left or top, 1 right or bottom).
// One rotated rectangle with a plain gradient, so every scene graph draws
// it and a step of the drift only moves vertices.
Item {
    id: fondo
    // Two or three colours, from the start of the gradient to its end.
    property var colores: [Tema.superficieAlta, Tema.fondo]
    property real v: 0

    clip: true

    readonly property color _c0: colores[0]
    readonly property color _c2: colores[colores.length - 1]
    readonly property color _c1: colores.length > 2 ? colores[1]
                                                    : Qt.tint(_c0, Qt.rgba(_c2.r, _c2.g, _c2.b, 0.5))

    readonly property real _ax: v * width / 2
    readonly property real _bx: (1 - 0.3 * v) * width
    readonly property real _dx: _bx - _ax
    readonly property real _dy: height
    readonly property real _largo: Math.max(1, Math.sqrt(_dx * _dx + _dy * _dy))
    readonly property real _lado: 3 * Math.sqrt(width * width + height * height) + 4
    // The gradient's ends sit at ± length / 2 around the band's centre;
    // beyond them the end colours carry on.
    readonly property real _media: _largo / _lado / 2

    Rectangle {
        width: fondo._lado
        height: fondo._lado
        x: (fondo._ax + fondo._bx) / 2 - width / 2
        y: fondo.height / 2 - height / 2
        rotation: -Math.atan2(fondo._dx, fondo._dy) * 180 / Math.PI
        gradient: Gradient {
            GradientStop { position: 0.5 - fondo._media; color: fondo._c0 }
            GradientStop { position: 0.5; color: fondo._c1 }
            GradientStop { position: 0.5 + fondo._media; color: fondo._c2 }
        }
    }
}
