import QtQuick
import Brisalumen

// The library as a grid of cards, under the same head and over the same
// foot as the list. Its parts reach the grid through GridView.view: a
// grid's header cannot read the ids around the grid.
GridView {
    id: g
    property EstadoBiblioteca estado
    property bool buscando: false
    signal alternarBuscador()
    signal crearPlaylist()
    signal abrir(var entrada)
    signal refrescar()

    objectName: "rejillaBiblioteca"
    readonly property var geometria: estado ? estado.rejilla(width) : ({})
    model: estado ? estado.entradas : []
    boundsBehavior: Flickable.DragOverBounds
    leftMargin: Tema.espacioXs
    rightMargin: Tema.espacioXs
    cellWidth: geometria.anchoCelda
    cellHeight: geometria.altoCelda
    // The margins shift the header and footer too: undone here.
    header: Item {
        id: cabeza
        readonly property RejillaBiblioteca _rejilla: GridView.view as RejillaBiblioteca
        width: _rejilla.width - 16
        height: contenido.height
        CabeceraBiblioteca {
            id: contenido
            x: -8
            width: cabeza._rejilla.width
            estado: cabeza._rejilla.estado
            buscando: cabeza._rejilla.buscando
            onAlternarBuscador: cabeza._rejilla.alternarBuscador()
            onCrearPlaylist: cabeza._rejilla.crearPlaylist()
        }
    }
    footer: Item {
        id: pie
        readonly property RejillaBiblioteca _rejilla: GridView.view as RejillaBiblioteca
        width: _rejilla.width - 16
        height: contenidoPie.height
        PieBiblioteca {
            id: contenidoPie
            x: -8
            width: pie._rejilla.width
            estado: pie._rejilla.estado
        }
    }
    onDragEnded: if (-verticalOvershoot > 80) refrescar()
    delegate: CeldaBiblioteca {
        id: celda
        readonly property RejillaBiblioteca _rejilla: GridView.view as RejillaBiblioteca
        width: celda._rejilla ? celda._rejilla.cellWidth : 0
        height: celda._rejilla ? celda._rejilla.cellHeight : 0
        lado: celda._rejilla ? celda._rejilla.geometria.ladoImagen : 0
        onAbrir: (entrada) => celda._rejilla.abrir(entrada)
    }
}
