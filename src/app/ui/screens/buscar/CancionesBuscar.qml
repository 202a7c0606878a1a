import QtQuick
import Brisalumen

// Songs only: how many, shuffle and play, then one row per song, built as
// they scroll into view.
ListView {
    id: lista
    objectName: "cancionesBuscar"
    required property EstadoBuscar estado

    model: estado.canciones
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    leftMargin: 8
    rightMargin: 8
    bottomMargin: 32
    reuseItems: true

    header: Item {
        width: lista.width - lista.leftMargin - lista.rightMargin
        height: 64
        Texto {
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: LogicaBuscar.cuentaCanciones(lista.estado.canciones.length)
            font: Tema.tituloMediano
            color: Tema.textoSecundario
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            BotonTexto {
                objectName: "aleatorioBuscar"
                anchors.verticalCenter: parent.verticalCenter
                icono: "shuffle"
                text: "Aleatorio"
                Accessible.name: "Reproducir en aleatorio " + lista.estado.origen
                onClicked: lista.estado.mezclar()
            }
            BotonPlay {
                objectName: "playCancionesBuscar"
                anchors.verticalCenter: parent.verticalCenter
                diametro: 40
                accion: () => lista.estado.tocar(0)
                Accessible.name: "Reproducir " + lista.estado.origen
            }
        }
    }

    delegate: SongTile {
        required property var modelData
        required property int index
        width: ListView.view.width - lista.leftMargin - lista.rightMargin
        cancion: modelData
        conPortada: true
        alTocar: () => lista.estado.tocar(index)
    }
}
