import QtQuick
import Brisalumen

// A song row bound to the shared objects: the current song, the download
// state, the favourite mark, and the song menu on the more-options button,
// long press or right click.
SongTile {
    id: fila

    readonly property int _indice: MusicHandler.indice
    // Grows with every change of the downloads store.
    readonly property int _descargas: Downloads.revision
    esActual: { _indice; const a = MusicHandler.actual; return !!a && !!cancion && a.id === cancion.id }
    sonando: esActual && MusicHandler.sonando
    descargada: { _descargas; return !!cancion && Downloads.descargada(cancion.id) }
    bajando: { _descargas; return !!cancion && Downloads.bajando(cancion.id) }
    progreso: { _descargas; const p = Downloads.progreso; return cancion && p[cancion.id] !== undefined ? p[cancion.id] : 0 }
    portadaLocal: { _descargas; return cancion ? Downloads.rutaPortadaDe(cancion.id) : "" }
    favorita: { Menus.revisionSesion; return !!cancion && Menus.esFavorita(cancion.id) }

    alMenu: (c, contexto) => Menus.menuCancion(fila, c, contexto)
    alAlternarFavorita: () => Menus.alternarFavorita(fila, fila.cancion, false)
}
