pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A card of a playlist, an album or an artist found by the search;
// tapping opens its screen.
Tarjeta {
    id: tarjeta
    // "playlist", "album" or "artista"
    required property string clase
    required property var dato

    // An artist's card fits the artists' lower strip.
    anchoImagen: clase === "artista" ? 136 : 150
    lineasSubtitulo: 2
    redonda: clase === "artista"
    titulo: clase === "artista" ? dato.name : dato.title
    subtitulo: clase === "playlist" ? LogicaBuscar.subtituloPlaylist(dato)
               : clase === "album" ? LogicaBuscar.subtituloAlbum(dato)
               : clase === "artista" ? LogicaBuscar.subtituloArtista(dato) : ""
    imagen: clase === "playlist" ? mosaico : clase === "album" ? album : artista
    alTocar: () => {
        if (clase === "playlist")
            Pantallas.abrirPlaylist(dato.id)
        else if (clase === "album")
            Pantallas.abrirAlbum(dato.id)
        else
            Pantallas.abrirArtista(dato.name)
    }

    Component { id: mosaico; Mosaico { playlist: tarjeta.dato; lado: tarjeta.anchoImagen; radio: 8 } }
    Component { id: album; Cover { direccion: tarjeta.dato.cover; lado: tarjeta.anchoImagen; radio: 8; icono: "album" } }
    Component { id: artista; Cover { direccion: tarjeta.dato.cover; lado: tarjeta.anchoImagen; radio: tarjeta.anchoImagen / 2; icono: "person" } }
}
