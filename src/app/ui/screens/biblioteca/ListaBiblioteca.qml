import QtQuick
import Brisalumen

// The library as a list: its head, a row per entry, its foot. The head,
// the foot and the rows reach the list through ListView.view: a list's
// header cannot read the ids around the list.
ListView {
    id: lista
    property EstadoBiblioteca estado
    property bool buscando: false
    signal alternarBuscador()
    signal crearPlaylist()
    signal abrir(var entrada)
    signal refrescar()

    objectName: "listaBiblioteca"
    model: estado ? estado.entradas : []
    boundsBehavior: Flickable.DragOverBounds
    header: CabeceraBiblioteca {
        id: cabeza
        readonly property ListaBiblioteca _lista: ListView.view as ListaBiblioteca
        width: _lista.width
        estado: _lista.estado
        buscando: _lista.buscando
        onAlternarBuscador: cabeza._lista.alternarBuscador()
        onCrearPlaylist: cabeza._lista.crearPlaylist()
    }
    footer: PieBiblioteca {
        readonly property ListaBiblioteca _lista: ListView.view as ListaBiblioteca
        width: _lista.width
        estado: _lista.estado
    }
    onDragEnded: if (-verticalOvershoot > 80) refrescar()
    delegate: FilaBiblioteca {
        required property var modelData
        readonly property ListaBiblioteca _lista: ListView.view as ListaBiblioteca
        x: 8
        width: _lista.width - 16
        entrada: modelData
        alAbrir: (e) => _lista.abrir(e)
    }
}
