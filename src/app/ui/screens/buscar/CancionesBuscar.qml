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
    leftMargin: Tema.espacioXs
    rightMargin: Tema.espacioXs
    bottomMargin: Tema.espacio5xl
    reuseItems: true

    header: Item {
        id: cabeza
        readonly property CancionesBuscar _lista: ListView.view as CancionesBuscar
        width: _lista.width - _lista.leftMargin - _lista.rightMargin
        height: 64
        Texto {
            anchors.left: parent.left
            anchors.leftMargin: Tema.espacioXs
            anchors.verticalCenter: parent.verticalCenter
            text: LogicaBuscar.cuentaCanciones(cabeza._lista.estado.canciones.length)
            font: Tema.tituloMediano
            color: Tema.textoSecundario
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioXs
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacioXs
            BotonTexto {
                objectName: "aleatorioBuscar"
                anchors.verticalCenter: parent.verticalCenter
                icono: "shuffle"
                text: "Aleatorio"
                Accessible.name: "Reproducir en aleatorio " + cabeza._lista.estado.origen
                onClicked: cabeza._lista.estado.mezclar()
            }
            BotonPlay {
                objectName: "playCancionesBuscar"
                anchors.verticalCenter: parent.verticalCenter
                diametro: 40
                accion: () => cabeza._lista.estado.tocar(0)
                Accessible.name: "Reproducir " + cabeza._lista.estado.origen
            }
        }
    }

    delegate: SongTile {
        required property var modelData
        required property int index
        readonly property CancionesBuscar _lista: ListView.view as CancionesBuscar
        width: _lista.width - _lista.leftMargin - _lista.rightMargin
        cancion: modelData
        conPortada: true
        alTocar: () => _lista.estado.tocar(index)
    }
}
