import QtQuick
import Brisalumen

// "Brisalumen Podcast": opened in the system browser.
Rectangle {
    implicitHeight: 72
    radius: 12
    color: zona.containsMouse ? Tema.superficieAlta : Tema.relleno
    Icono { id: icono; x: 18; anchors.verticalCenter: parent.verticalCenter; nombre: "podcasts"; lado: 30; color: Tema.acento }
    Column {
        anchors.left: icono.right
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        Text { textFormat: Text.PlainText; text: "Brisalumen Podcast"; color: Tema.texto; font: Tema.tituloMediano }
        Text { textFormat: Text.PlainText; text: "Se escucha en la web"; color: Tema.textoApagado; font: Tema.cuerpoPequeno }
    }
    Icono { anchors.right: parent.right; anchors.rightMargin: 18; anchors.verticalCenter: parent.verticalCenter; nombre: "open_in_new"; lado: 20; color: Tema.textoSecundario }
    MouseArea { id: zona; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: Enlaces.abrirFuera("/podcast") }
}
