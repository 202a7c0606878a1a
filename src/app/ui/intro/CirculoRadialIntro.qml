import QtQuick
import Brisalumen
import QtQuick.Shapes

// A circle filled with a radial gradient from its centre to its edge.
Shape {
    id: circulo
    property real radio: 50
    property alias paradas: degradado.stops
    width: 2 * radio
    height: 2 * radio

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillGradient: RadialGradient {
            id: degradado
            centerX: circulo.radio
            centerY: circulo.radio
            centerRadius: circulo.radio
            focalX: circulo.radio
            focalY: circulo.radio
        }
        PathAngleArc {
            centerX: circulo.radio
            centerY: circulo.radio
            radiusX: circulo.radio
            radiusY: circulo.radio
            startAngle: 0
            sweepAngle: 360
            moveToStart: true
        }
    }
}
