import QtQuick
import QtQuick.Shapes
import Brisalumen

// A small turning arc in the accent.
Item {
    id: marca
    property real lado: 36
    property color color: Tema.acento
    property real grosor: 3
    width: lado
    height: lado

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: marca.color
            strokeWidth: marca.grosor
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: marca.lado / 2
                centerY: marca.lado / 2
                radiusX: marca.lado / 2 - marca.grosor
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 280
            }
        }
        RotationAnimation on rotation {
            running: marca.visible
            from: 0
            to: 360
            duration: Tema.vueltaProgreso
            loops: Animation.Infinite
        }
    }
}
