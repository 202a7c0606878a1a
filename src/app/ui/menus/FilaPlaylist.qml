pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A row of the add-to-a-playlist sheet.
Item {
    id: fila
    property var playlist: null
    property string titulo: ""
    property string subtitulo: ""
    property bool nueva: false
    signal elegida()

    implicitHeight: 64
    activeFocusOnTab: true
    Keys.onReturnPressed: fila.elegida()
    Keys.onEnterPressed: fila.elegida()
    Keys.onSpacePressed: fila.elegida()
    Accessible.role: Accessible.Button
    Accessible.name: subtitulo !== "" ? titulo + ", " + subtitulo : titulo
    Accessible.onPressAction: fila.elegida()

    Rectangle {
        anchors.fill: parent
        color: zona.pressed ? Tema.capaPresion : zona.containsMouse || fila.activeFocus ? Tema.capaHover : "transparent"
        AnilloFoco { activo: fila.activeFocus; anchors.margins: 0 }
    }
    Item {
        id: imagen
        x: 20
        width: 48
        height: 48
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.fill: parent
            visible: fila.nueva
            radius: 6
            color: Tema.tonal
            Icono { anchors.centerIn: parent; nombre: "add"; lado: 26; color: Tema.texto }
        }
        Cargador {
            active: !fila.nueva && fila.playlist !== null
            anchors.fill: parent
            sourceComponent: Mosaico { playlist: fila.playlist; lado: 48; radio: 6 }
        }
    }
    Column {
        anchors.left: imagen.right
        anchors.leftMargin: Tema.espacioL
        anchors.right: parent.right
        anchors.rightMargin: Tema.espacio3xl
        anchors.verticalCenter: parent.verticalCenter
        Text { textFormat: Text.PlainText; width: parent.width; text: fila.titulo; color: Tema.texto; font: Tema.cuerpoGrande; elide: Text.ElideRight }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: fila.subtitulo !== ""
            text: fila.subtitulo
            color: Tema.textoApagado
            font: Tema.cuerpoPequeno
        }
    }
    MouseArea {
        id: zona
        anchors.fill: parent
        hoverEnabled: true
        onClicked: fila.elegida()
    }
}
