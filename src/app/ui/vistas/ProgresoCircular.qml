import QtQuick
import QtQuick.Shapes
import Brisalumen

// A small determinate progress ring (download progress of a song).
Item {
    id: anillo
    property real fraccion: 0
    property real lado: 12
    property color color: Tema.acento
    implicitWidth: lado
    implicitHeight: lado

    Shape {
        anchors.fill: parent
        antialiasing: true
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.18)
            strokeWidth: 2
            fillColor: "transparent"
            PathAngleArc {
                centerX: anillo.lado / 2; centerY: anillo.lado / 2
                radiusX: anillo.lado / 2 - 1; radiusY: anillo.lado / 2 - 1
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: anillo.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: anillo.lado / 2; centerY: anillo.lado / 2
                radiusX: anillo.lado / 2 - 1; radiusY: anillo.lado / 2 - 1
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, anillo.fraccion))
            }
        }
    }
}
