import QtQuick
import Brisalumen

// The play queue: the song playing now, then the songs that follow, which
// move by their handle, go with a leftward swipe (or Delete) and play at
// once with a tap. Everything shown comes from the handler.
Item {
    id: panel
    objectName: "panelCola"

    readonly property var actual: MusicHandler.actual
    readonly property int indice: MusicHandler.indice
    readonly property var siguientes: MusicHandler.siguientes
    readonly property bool vacia: !MusicHandler.hayCola || indice < 0
    readonly property int k: siguientes ? siguientes.cuenta : 0

    Texto {
        objectName: "colaVacia"
        visible: panel.vacia
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "La cola está vacía."
        color: Tema.textoSecundario
        font.pixelSize: Tema.tamanoNormal
    }

    ListaCola {
        visible: !panel.vacia
        anchors.fill: parent
        model: panel.vacia ? null : panel.siguientes
    }
}
