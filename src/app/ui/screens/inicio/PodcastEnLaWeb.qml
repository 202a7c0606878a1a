import QtQuick
import Brisalumen

// "Brisalumen Podcast": opened in the system browser.
Rectangle {
    id: podcast
    implicitHeight: 72
    radius: 12
    function abrir() { Enlaces.abrirFuera("/podcast") }
    // Reached with Tab: Enter and Space do what a click does, as does a
    // screen reader's press.
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: "Brisalumen Podcast, se escucha en la web"
    Accessible.onPressAction: podcast.abrir()
    Keys.onReturnPressed: podcast.abrir()
    Keys.onEnterPressed: podcast.abrir()
    Keys.onSpacePressed: podcast.abrir()
    color: zona.containsMouse ? Tema.superficieAlta : Tema.relleno
    Icono { id: icono; x: 18; anchors.verticalCenter: parent.verticalCenter; nombre: "podcasts"; lado: 30; color: Tema.acento }
    Column {
        anchors.left: icono.right
        anchors.leftMargin: Tema.espacioL
        anchors.verticalCenter: parent.verticalCenter
        Text { textFormat: Text.PlainText; text: "Brisalumen Podcast"; color: Tema.texto; font: Tema.tituloMediano }
        Text { textFormat: Text.PlainText; text: "Se escucha en la web"; color: Tema.textoApagado; font: Tema.cuerpoPequeno }
    }
    Icono { anchors.right: parent.right; anchors.rightMargin: Tema.espacio2xl; anchors.verticalCenter: parent.verticalCenter; nombre: "open_in_new"; lado: 20; color: Tema.textoSecundario }
    MouseArea { id: zona; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: podcast.abrir() }
    AnilloFoco { radio: podcast.radius; activo: podcast.activeFocus }
}
