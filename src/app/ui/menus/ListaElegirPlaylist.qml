import QtQuick
import Brisalumen

// The list of "Añadir a una playlist": a new playlist first, then the
// user's own.
ListView {
    id: lista
    signal elegida(var playlist)
    signal nueva()

    objectName: "listaElegirPlaylist"
    topMargin: Tema.margenSuperiorHoja
    clip: true
    model: Session.mias
    header: Column {
        id: cabeza
        width: ListView.view.width
        Texto {
            encabezado: true
            text: "Añadir a una playlist"
            font: Tema.tituloMediano
            color: Tema.texto
            leftPadding: Tema.espacio4xl
            bottomPadding: Tema.espacioM
        }
        FilaPlaylist {
            width: parent.width
            titulo: "Nueva playlist"
            nueva: true
            onElegida: (cabeza.ListView.view as ListaElegirPlaylist).nueva()
        }
    }
    delegate: FilaPlaylist {
        required property var modelData
        width: ListView.view.width
        playlist: modelData
        titulo: modelData.title
        subtitulo: modelData.songCount + " canciones"
        onElegida: (ListView.view as ListaElegirPlaylist).elegida(modelData)
    }
}
