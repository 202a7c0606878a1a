import QtQuick

// The bare window animating one progress bar the size of the summary's row
// of segments (3 high, the window's width less the close button), filled by
// a scaled rectangle over 7 s, again and again.
Rectangle {
    id: raiz
    color: "black"
    property real llenado: 0
    NumberAnimation on llenado { from: 0; to: 1; duration: 7000; loops: Animation.Infinite }
    Rectangle {
        x: 12
        y: 28
        width: raiz.width - 68
        height: 3
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.24)
        Rectangle {
            width: parent.width
            height: 3
            radius: 2
            color: "white"
            transform: Scale { xScale: raiz.llenado }
        }
    }
}
