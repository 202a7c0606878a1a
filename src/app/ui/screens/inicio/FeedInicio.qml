pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The feed of the home screen, top to bottom; a part whose condition fails
// is absent.
Column {
    id: feed
    property var datos: null
    property bool conSesion: false
    readonly property var _historial: Preferencias.historial
    readonly property var _artistas: Preferencias.artistas
    spacing: Tema.espacio2xl
    topPadding: Tema.espacioXl
    bottomPadding: Tema.espacio5xl

    CabeceraInicio { width: parent.width; conSesion: feed.conSesion }
    AtajosInicio { width: parent.width }
    Cargador {
        width: parent.width
        active: feed.conSesion
        visible: active
        sourceComponent: RapidosInicio { width: feed.width }
    }

    // Guests with a local history continue where they were.
    Column {
        width: parent.width
        visible: !feed.conSesion && feed._historial.length > 0
        Titular { x: 16; width: parent.width - 32; titulo: "Seguir escuchando"; alVerTodo: () => Pantallas.abrirHistorial() }
        CarruselCanciones {
            width: parent.width
            canciones: feed.visible ? feed._historial.slice(0, 20) : []
            origen: "Escuchado recientemente"
        }
    }

    Cargador {
        width: parent.width
        active: !!feed.datos && !!feed.datos.songOfWeek
        visible: active
        sourceComponent: CancionSemana { width: feed.width; cancion: feed.datos.songOfWeek }
    }

    Titular { x: 16; width: parent.width - 32; titulo: "Tus mixes" }
    MixesInicio { width: parent.width; conSesion: feed.conSesion; datos: feed.datos }

    Cargador {
        x: 16
        width: parent.width - 32
        active: feed.conSesion
        visible: active
        sourceComponent: BannerResumen {}
    }

    Column {
        width: parent.width
        visible: feed._artistas.length > 0
        Titular { x: 16; width: parent.width - 32; titulo: "Tus artistas" }
        Carrusel {
            width: parent.width
            alto: 190
            model: feed._artistas
            delegate: Tarjeta {
                id: artista
                required property string modelData
                titulo: modelData
                subtitulo: "Artista"
                redonda: true
                anchoImagen: 120
                imagen: Component { PortadaArtista { nombre: artista.modelData } }
                alTocar: () => Pantallas.abrirArtista(modelData)
            }
        }
    }

    Repeater {
        model: feed.datos ? feed.datos.sections : []
        Column {
            id: seccion
            required property var modelData
            width: feed.width
            Titular {
                x: 16
                width: parent.width - 32
                titulo: seccion.modelData.title
                alVerTodo: () => Pantallas.abrirLista(seccion.modelData.title, seccion.modelData.songs,
                                                      LogicaInicio._colorSeccion(seccion.modelData.id))
            }
            CarruselCanciones { width: parent.width; canciones: seccion.modelData.songs; origen: seccion.modelData.title }
        }
    }

    TirasInicio { width: parent.width; datos: feed.datos }

    PodcastEnLaWeb { x: 16; width: parent.width - 32 }
}
