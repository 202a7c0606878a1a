pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// Seven equaliser bars, bottom-aligned, three beats per turn of the record.
Row {
    id: barras
    property real giro: 0
    height: 26

    Repeater {
        model: 7
        delegate: Item {
            required property int index
            width: 10
            height: 26
            Rectangle {
                readonly property real b: 0.5 + 0.5 * Math.sin(0.9 * parent.index + 6 * Math.PI * barras.giro)
                x: 2.5
                width: 5
                height: 6 + 20 * b
                anchors.bottom: parent.bottom
                // Half the width: the software scene graph does not clamp a larger radius.
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Tema.violeta }
                    GradientStop { position: 1; color: Tema.acento }
                }
            }
        }
    }
}
