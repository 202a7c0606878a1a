import QtQuick
import Brisalumen
import Qt5Compat.GraphicalEffects

// The 40-pixel gradient square with an icon that marks a library entry.
Item {
    id: cuadro
    property color desde: Tema.violeta
    property color hasta: Tema.secundario
    property string icono: ""
    property real radio: 6
    implicitWidth: 40
    implicitHeight: 40

    Rectangle {
        id: forma
        anchors.fill: parent
        radius: cuadro.radio
        visible: false
    }
    LinearGradient {
        anchors.fill: parent
        source: forma
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: 0; color: cuadro.desde }
            GradientStop { position: 1; color: cuadro.hasta }
        }
    }
    Text {
        anchors.centerIn: parent
        text: cuadro.icono
        font.family: Tema.fuenteIconos
        font.pixelSize: 20
        color: "white"
    }
}
