pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The community playlists, the albums and the works of the feed.
Column {
    id: tiras
    property var datos: null
    spacing: Tema.espacio2xl

    Column {
        width: parent.width
        visible: !!tiras.datos && tiras.datos.playlists.length > 0
        Titular { x: 16; width: parent.width - 32; titulo: "Playlists de la comunidad" }
        Carrusel {
            width: parent.width
            alto: 236
            model: tiras.datos ? tiras.datos.playlists : []
            delegate: Tarjeta {
                id: t
                required property var modelData
                titulo: modelData.title
                subtitulo: "De " + (modelData.owner !== "" ? modelData.owner : "alguien") + " · " + modelData.songCount + " canciones"
                anchoImagen: 150
                imagen: Component { Mosaico { playlist: t.modelData; lado: 150; radio: 8 } }
                alTocar: () => Pantallas.abrirPlaylist(modelData.id)
                alReproducir: () => AccionesInicio.reproducirPlaylist(modelData.id).then((r) => { if (!r.ok) Avisos.aviso(r.mensaje) })
            }
        }
    }
    Column {
        width: parent.width
        visible: !!tiras.datos && tiras.datos.albums.length > 0
        Titular { x: 16; width: parent.width - 32; titulo: "Álbumes" }
        Carrusel {
            width: parent.width
            alto: 236
            model: tiras.datos ? tiras.datos.albums : []
            delegate: Tarjeta {
                id: a
                required property var modelData
                titulo: modelData.title
                subtitulo: (modelData.year !== undefined ? modelData.year + " · " : "") + modelData.songCount + " canciones"
                anchoImagen: 150
                imagen: Component { Cover { direccion: a.modelData.cover; lado: 150; radio: 8; icono: "album" } }
                alTocar: () => Pantallas.abrirAlbum(modelData.id)
            }
        }
    }
    Column {
        width: parent.width
        visible: !!tiras.datos && tiras.datos.works.length > 0
        Titular { x: 16; width: parent.width - 32; titulo: "Por obra" }
        Carrusel {
            width: parent.width
            alto: 210
            model: tiras.datos ? tiras.datos.works : []
            delegate: Tarjeta {
                id: o
                required property var modelData
                titulo: modelData.name
                subtitulo: modelData.songCount + " canciones"
                redonda: true
                anchoImagen: 140
                imagen: Component {
                    Cover {
                        direccion: o.modelData.cover
                        lado: 140
                        radio: 70
                        tinte: { const c = BL.colorHex(o.modelData.color); return c ? c : "transparent" }
                    }
                }
                alTocar: () => Pantallas.abrirObra(modelData)
            }
        }
    }
}
