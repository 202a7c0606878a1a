pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// Three red bars that bounce while a song plays; frozen when it pauses.
Item {
    id: barras
    property bool animando: false
    property real t
    implicitWidth: 14
    implicitHeight: 14
    Accessible.ignored: true

    readonly property real _ancho: 14 * 2 / 9
    readonly property real _hueco: (14 - 3 * _ancho) / 2

    NumberAnimation on t {
        from: 0
        to: 1
        duration: Tema.duracionBarrasSonando
        loops: Animation.Infinite
        running: true
        paused: !barras.animando
    }

    Repeater {
        model: 3
        Item {
            required property int index
            readonly property real b: 0.5 + 0.5 * Math.sin(2 * Math.PI * barras.t + 2.1 * index)
            x: index * (barras._ancho + barras._hueco)
            width: barras._ancho
            height: 14 * (0.3 + 0.7 * b)
            y: barras.height - height
            // Rounded top, square bottom.
            Rectangle {
                width: parent.width
                height: parent.height
                radius: width / 2
                color: Tema.acento
            }
            Rectangle {
                width: parent.width
                height: Math.min(parent.height, width / 2)
                anchors.bottom: parent.bottom
                color: Tema.acento
            }
        }
    }
}
