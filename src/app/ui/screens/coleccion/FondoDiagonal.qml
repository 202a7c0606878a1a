import QtQuick
import Qt5Compat.GraphicalEffects

// A rounded area filled with a gradient from its top-left to its
// bottom-right corner: two colours, or three with the middle one halfway.
Item {
    id: fondo
    property var colores: ["#4D7CFF", "#07080D"]
    property real radio: 0

    Rectangle {
        id: forma
        anchors.fill: parent
        radius: fondo.radio
        visible: false
    }
    LinearGradient {
        anchors.fill: parent
        source: forma
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: 0; color: fondo.colores[0] }
            GradientStop { position: fondo.colores.length > 2 ? 0.5 : 1; color: fondo.colores[1] }
            GradientStop { position: 1; color: fondo.colores[fondo.colores.length - 1] }
        }
    }
}
