import QtQuick

// The bare window with a clock text that changes once a second: what a
// frame of this size costs the renderer.
Rectangle {
    color: "#07080D"
    property int segundos: 0
    Timer { interval: 1000; running: true; repeat: true; onTriggered: parent.segundos++ }
    Rectangle {
        anchors.centerIn: parent
        width: 320
        height: 200
        radius: 12
        color: "#FF3D5A"
    }
    Text { x: 40; y: parent.height - 60; text: "0:" + parent.segundos; color: "#8E97AA"; font.pixelSize: 12 }
}
