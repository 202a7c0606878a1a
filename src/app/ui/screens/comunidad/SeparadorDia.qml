import QtQuick
import Brisalumen

// The day a run of messages was written: the label between two dividers.
// Without a date the label is empty and only the line shows.
Item {
    id: separador
    property string etiqueta: ""

    implicitHeight: Math.max(texto.implicitHeight, 1) + 24

    Rectangle {
        anchors.left: parent.left
        anchors.right: texto.left
        anchors.leftMargin: Tema.espacioXl
        anchors.rightMargin: separador.etiqueta !== "" ? Tema.espacioM : 0
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: Tema.divisor
    }
    Texto {
        id: texto
        objectName: "separadorDia"
        anchors.centerIn: parent
        encabezado: true
        text: separador.etiqueta
        visible: text !== ""
        width: visible ? implicitWidth : 0
        font.pixelSize: Tema.tamanoPequeno
        font.weight: Font.ExtraBold
        color: Tema.textoApagado
    }
    Rectangle {
        anchors.left: texto.right
        anchors.right: parent.right
        anchors.leftMargin: separador.etiqueta !== "" ? Tema.espacioM : 0
        anchors.rightMargin: Tema.espacioXl
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: Tema.divisor
    }
}
