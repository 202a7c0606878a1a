import QtQuick
import Brisalumen

// One compact row of a bottom sheet: an icon and a text.
Item {
    id: fila
    property string icono: ""
    property string texto: ""
    property color color: Tema.texto
    property color colorIcono: color === Tema.texto ? Tema.textoSecundario : color
    signal elegida()

    implicitHeight: 48
    activeFocusOnTab: true
    Keys.onReturnPressed: fila.elegida()
    Keys.onEnterPressed: fila.elegida()
    Keys.onSpacePressed: fila.elegida()
    Accessible.role: Accessible.Button
    Accessible.name: texto
    Accessible.onPressAction: fila.elegida()

    Rectangle {
        anchors.fill: parent
        color: zona.pressed ? Tema.capaPresion : zona.containsMouse || fila.activeFocus ? Tema.capaHover : "transparent"
        AnilloFoco { activo: fila.activeFocus; anchors.margins: 0 }
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 24
        spacing: Tema.espacioXl
        Icono {
            visible: fila.icono !== ""
            nombre: fila.icono
            lado: 22
            color: fila.colorIcono
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            textFormat: Text.PlainText
            text: fila.texto
            color: fila.color
            font: Tema.cuerpoGrande
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        id: zona
        anchors.fill: parent
        hoverEnabled: true
        onClicked: fila.elegida()
    }
}
