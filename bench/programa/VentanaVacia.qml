import QtQuick

Rectangle {
    color: "#07080D"
    Rectangle {
        anchors.centerIn: parent
        width: 320
        height: 200
        radius: 12
        color: "#FF3D5A"
    }
}
