import QtQuick
import Brisalumen

// A small turning arc in the accent: one picture, turned.
Item {
    id: marca
    property real lado: 36
    property color color: Tema.acento
    property real grosor: 3
    width: lado
    height: lado

    Arco {
        anchors.fill: parent
        color: marca.color
        grosor: marca.grosor
        barrido: 280
        RotationAnimation on rotation {
            running: marca.visible
            from: 0
            to: 360
            duration: Tema.vueltaProgreso
            loops: Animation.Infinite
        }
    }
}
