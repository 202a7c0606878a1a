pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The one view for a list of songs shown as a unit: header, action row,
// rows, and the reorder mode for the owner of a playlist. Screens hand it
// their inputs; a reload hands new inputs and the view keeps its state
// (filter, sort key, search field, scroll position).
Item {
    id: coleccion
    objectName: "coleccion"

    // Inputs.
    property string titulo: ""
    property string etiqueta: ""
    property string subtitulo: ""
    property string descripcion: ""
    property Component portada: null
    property color color: Tema.tinteSinColor
    property var canciones: []
    property string origen: ""
    property list<Component> acciones
    property var contexto: null
    property bool numerada: false
    property bool conPortadas: false
    property var alRefrescar: null   // function → promise
    property Component vacio: null
    property string textoVacio: "Aquí todavía no hay canciones."
    property var alReordenar: null   // function(songs) → promise of {ok, mensaje}
    property string enlace: ""
    property var opciones: []        // [{icono, texto, accion}]

    // State.
    property bool _busquedaAbierta: false
    property bool _reordenando: false
    property bool _guardando: false
    readonly property bool pasado: lista.contentY - lista.originY > Tema.desplazamientoTitulo

    readonly property alias modelo: modelo

    ModeloColeccion {
        id: modelo
        canciones: coleccion.canciones
        numerada: coleccion.numerada
    }
    ModeloReorden { id: reorden }

    function reproducirDesde(posicion) {
        MusicHandler.reproducirListaVista(modelo.cancionesVisibles(), coleccion.origen, posicion, false)
    }

    function abrirBusqueda(abierta) {
        _busquedaAbierta = abierta
        if (!abierta)
            modelo.filtro = ""
    }

    function empezarReorden() {
        reorden.empezar(modelo.todasLasCanciones())
        modelo.filtro = ""
        _busquedaAbierta = false
        modelo.orden = "propio"
        _reordenando = true
    }

    // Saves the working order; stays in reorder mode when it fails.
    function _guardarOrden() {
        if (!_reordenando || !alReordenar)
            return
        _guardando = true
        Promise.resolve(alReordenar.call(null, reorden.canciones())).then((r) => {
            if (!coleccion)
                return
            if (r && r.ok === false) {
                Avisos.aviso(r.mensaje)
            } else {
                _reordenando = false
                Avisos.aviso("Orden guardado")
            }
            _guardando = false
        }, () => { if (coleccion) _guardando = false })
    }

    ListaColeccion {
        id: lista
        anchors.fill: parent
        visible: !coleccion._reordenando
        coleccion: coleccion
    }

    BarraSuperiorColeccion {
        width: parent.width
        visible: !coleccion._reordenando
        titulo: coleccion.titulo
        pasado: coleccion.pasado
        color: coleccion.color
    }

    Cargador {
        anchors.fill: parent
        active: coleccion._reordenando
        sourceComponent: ReordenColeccion {
            modelo: reorden
            guardando: coleccion._guardando
            onCerrar: coleccion._reordenando = false
            onGuardar: coleccion._guardarOrden()
        }
    }
}
