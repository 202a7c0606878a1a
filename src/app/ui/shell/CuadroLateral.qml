import QtQuick
import Brisalumen

// The 40-pixel gradient square with an icon that marks a library entry.
Item {
    id: cuadro
    property color desde: Tema.violeta
    property color hasta: Tema.secundario
    property string icono: ""
    property real radio: 6
    implicitWidth: 40
    implicitHeight: 40

    RellenoRedondeado {
        anchors.fill: parent
        radios: Qt.vector4d(cuadro.radio, cuadro.radio, cuadro.radio, cuadro.radio)
        colorInicio: cuadro.desde
        colorFin: cuadro.hasta
    }
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: cuadro.icono
        font.family: Tema.fuenteIconos
        font.pixelSize: Tema.ladoIconoPequeno
        color: Tema.sobreAcento
    }
}
