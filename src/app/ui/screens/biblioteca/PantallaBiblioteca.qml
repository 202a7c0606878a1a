import QtQuick
import Brisalumen

// The root of the "Biblioteca" tab: the fixed entries, the user's own and
// followed playlists and the followed artists, as a list or a grid, with
// filters, a search over the titles, a stored sort order and, for guests,
// an invitation to sign in. Pulling the page down refreshes the library.
FocusScope {
    id: pantalla
    objectName: "pantallaBiblioteca"
    readonly property alias estado: biblioteca
    property bool buscando: false
    property bool _refrescando: false
    readonly property bool enRejilla: Preferencias.bibliotecaEnRejilla

    EstadoBiblioteca { id: biblioteca }

    function alternarBuscador() {
        buscando = !buscando
        if (!buscando)
            biblioteca.busqueda = ""
    }

    function crearPlaylist() {
        Menus.crearPlaylist(pantalla).then((nueva) => {
            if (nueva && pantalla)
                Pantallas.abrirPlaylist(nueva.id)
        })
    }

    function abrir(entrada) {
        switch (entrada.tipo) {
        case "favoritas": Pantallas.abrirFavoritas(); break
        case "historial": Pantallas.abrirHistorial(); break
        case "descargas": Pantallas.abrirDescargas(); break
        case "playlist": Pantallas.abrirPlaylist(entrada.playlist.id); break
        case "artista": Pantallas.abrirArtista(entrada.titulo); break
        case "resumen": Pantallas.abrirResumen(); break
        }
    }

    function refrescar() {
        if (_refrescando)
            return
        _refrescando = true
        Menus.refrescarBiblioteca().then(() => { if (pantalla) pantalla._refrescando = false },
                                         () => { if (pantalla) pantalla._refrescando = false })
    }

    Cargador {
        id: vista
        anchors.fill: parent
        focus: true
        sourceComponent: pantalla.enRejilla ? rejilla : lista
    }
    MarcaProgreso {
        objectName: "progresoBiblioteca"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        lado: 28
        readonly property real tirado: vista.item ? Math.max(0, -vista.item.verticalOvershoot) : 0
        visible: pantalla._refrescando || tirado > 20
        opacity: pantalla._refrescando ? 1 : Math.min(1, tirado / 80)
    }

    Component {
        id: cabecera
        CabeceraBiblioteca {
            width: pantalla.width
            estado: biblioteca
            buscando: pantalla.buscando
            onAlternarBuscador: pantalla.alternarBuscador()
            onCrearPlaylist: pantalla.crearPlaylist()
        }
    }
    Component {
        id: pie
        Column {
            width: pantalla.width
            topPadding: 16
            bottomPadding: 32
            spacing: 24
            Texto {
                objectName: "bibliotecaVacia"
                x: 16
                width: parent.width - 32
                visible: biblioteca.entradas.length === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: biblioteca.textoVacio
                color: Tema.textoSecundario
                font: Tema.cuerpoGrande
            }
            Cargador {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(520, parent.width - 32)
                active: !biblioteca.conSesion
                visible: active
                sourceComponent: TarjetaSesion {}
            }
        }
    }

    Component {
        id: lista
        ListView {
            objectName: "listaBiblioteca"
            model: biblioteca.entradas
            boundsBehavior: Flickable.DragOverBounds
            header: cabecera
            footer: pie
            onDragEnded: if (-verticalOvershoot > 80) pantalla.refrescar()
            delegate: FilaBiblioteca {
                required property var modelData
                x: 8
                width: ListView.view.width - 16
                entrada: modelData
                alAbrir: (e) => pantalla.abrir(e)
            }
        }
    }
    Component {
        id: rejilla
        GridView {
            id: g
            objectName: "rejillaBiblioteca"
            readonly property var geometria: biblioteca.rejilla(width)
            model: biblioteca.entradas
            boundsBehavior: Flickable.DragOverBounds
            leftMargin: 8
            rightMargin: 8
            cellWidth: geometria.anchoCelda
            cellHeight: geometria.altoCelda
            // The margins shift the header and footer too: undone here.
            header: Item {
                width: g.width - 16
                height: cabeza.item ? cabeza.item.height : 0
                Cargador { id: cabeza; x: -8; sourceComponent: cabecera }
            }
            footer: Item {
                width: g.width - 16
                height: fin.item ? fin.item.height : 0
                Cargador { id: fin; x: -8; sourceComponent: pie }
            }
            onDragEnded: if (-verticalOvershoot > 80) pantalla.refrescar()
            delegate: Item {
                id: celda
                required property var modelData
                width: g.cellWidth
                height: g.cellHeight
                Tarjeta {
                    anchors.horizontalCenter: parent.horizontalCenter
                    readonly property real lado: g.geometria.ladoImagen
                    anchoImagen: lado
                    titulo: celda.modelData.titulo
                    subtitulo: celda.modelData.subtitulo
                    lineasSubtitulo: 1
                    redonda: celda.modelData.redonda
                    imagen: Component {
                        ImagenEntrada { entrada: celda.modelData; lado: g.geometria.ladoImagen; radioCuadro: Tema.radioTarjeta }
                    }
                    alTocar: () => pantalla.abrir(celda.modelData)
                }
            }
        }
    }
}
