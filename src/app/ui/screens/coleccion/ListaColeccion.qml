import QtQuick
import Brisalumen

// The scrolling part of a collection: header, rows and pull-to-refresh.
// Rows are created as they scroll into view.
ListView {
    id: lista
    objectName: "listaColeccion"
    property var coleccion
    property bool _refrescando: false
    readonly property real _tirado: Math.max(0, originY - contentY)

    // A list at its top stays there when the header changes height (side by
    // side or stacked on a resize, the search field): else the header's top
    // went out of view by what it grew.
    property bool _arriba: true
    onContentYChanged: _arriba = contentY <= originY + 1
    onOriginYChanged: if (_arriba && !moving) contentY = originY

    model: coleccion.modelo
    reuseItems: true
    boundsBehavior: Flickable.DragOverBounds
    cacheBuffer: 400
    bottomMargin: Tema.espacio4xl

    header: CabeceraColeccion {
        coleccion: (ListView.view as ListaColeccion).coleccion
        width: ListView.view.width
    }

    delegate: Item {
        id: filaLista
        required property var cancion
        required property var numero
        required property int posicion
        readonly property ListaColeccion _lista: ListView.view as ListaColeccion
        width: _lista.width
        height: fila.implicitHeight
        SongTile {
            id: fila
            width: parent.width
            cancion: filaLista.cancion
            numero: filaLista.numero
            conPortada: filaLista._lista.coleccion.conPortadas
            contexto: filaLista._lista.coleccion.contexto
            alTocar: () => filaLista._lista.coleccion.reproducirDesde(filaLista.posicion)
        }
    }

    footer: Item {
        id: pie
        readonly property ListaColeccion _lista: ListView.view as ListaColeccion
        readonly property var _coleccion: _lista.coleccion
        width: _lista.width
        height: _coleccion.modelo.cuenta === 0 ? 160 : 0
        visible: _coleccion.modelo.cuenta === 0
        Text {
            textFormat: Text.PlainText
            objectName: "textoSinCoincidencias"
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: pie._coleccion.modelo.cuerpo === "sinCoincidencias"
            text: "Nada coincide con «" + pie._coleccion.modelo.filtro + "»."
            color: Tema.textoApagado
            font: Tema.cuerpoGrande
        }
        // An empty collection: the collection's own view, else its text.
        Cargador {
            anchors.centerIn: parent
            width: parent.width - 48
            active: pie._coleccion.modelo.cuerpo === "vacio" && pie._coleccion.vacio !== null
            sourceComponent: pie._coleccion.vacio
        }
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 48
            visible: pie._coleccion.modelo.cuerpo === "vacio" && pie._coleccion.vacio === null
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: pie._coleccion.textoVacio
            color: Tema.textoApagado
            font: Tema.cuerpoGrande
        }
    }

    // Pull-to-refresh: pulling the list down past 80 pixels runs it.
    onDragEnded: {
        if (_tirado > 80 && coleccion.alRefrescar && !_refrescando) {
            _refrescando = true
            Promise.resolve(coleccion.alRefrescar()).then(() => { if (lista) lista._refrescando = false },
                                                          () => { if (lista) lista._refrescando = false })
        }
    }
    MarcaProgreso {
        objectName: "progresoRefresco"
        parent: lista
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        z: 3
        lado: 28
        visible: lista._refrescando || (lista.coleccion.alRefrescar !== null && lista._tirado > 20)
        opacity: lista._refrescando ? 1 : Math.min(1, lista._tirado / 80)
    }
}
