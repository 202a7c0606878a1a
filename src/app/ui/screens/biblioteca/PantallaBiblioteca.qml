pragma ComponentBehavior: Bound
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
        readonly property real tirado: vista.item ? Math.max(0, -(vista.item as Flickable).verticalOvershoot) : 0
        visible: pantalla._refrescando || tirado > 20
        opacity: pantalla._refrescando ? 1 : Math.min(1, tirado / 80)
    }

    Component {
        id: lista
        ListaBiblioteca {
            estado: biblioteca
            buscando: pantalla.buscando
            onAlternarBuscador: pantalla.alternarBuscador()
            onCrearPlaylist: pantalla.crearPlaylist()
            onAbrir: (entrada) => pantalla.abrir(entrada)
            onRefrescar: pantalla.refrescar()
        }
    }
    Component {
        id: rejilla
        RejillaBiblioteca {
            estado: biblioteca
            buscando: pantalla.buscando
            onAlternarBuscador: pantalla.alternarBuscador()
            onCrearPlaylist: pantalla.crearPlaylist()
            onAbrir: (entrada) => pantalla.abrir(entrada)
            onRefrescar: pantalla.refrescar()
        }
    }
}
