pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Brisalumen

// The signed-in user's listening summary as full-screen stories, above the
// shell. It opens on the latest year; the cover's chips choose another or
// the whole history. Nothing is kept between openings.
FocusScope {
    id: pantalla
    objectName: "pantallaResumen"
    focus: true

    // The year shown; undefined is the whole history.
    property var anio: undefined
    property bool primeraCarga: true
    property var _resumen: null
    property var _error: null
    property int _pedido: 0

    // Takes this page off the root stack, with whatever lies above it.
    function cerrar() {
        const pila = StackView.view
        const i = StackView.index
        if (pila && i > 0 && pila.get(i) === pantalla)
            pila.pop(pila.get(i - 1))
    }

    function _cargar() {
        const pedido = ++_pedido
        _error = null
        Tareas.promesa(LogicaResumen.cargar(anio, primeraCarga)).then((r) => {
            // The latest request decides, and only while the screen is here.
            if (!pantalla || pedido !== pantalla._pedido)
                return
            if (!r.ok) {
                pantalla._error = r
                return
            }
            if (pantalla.primeraCarga)
                pantalla.anio = r.valor.anio
            pantalla.primeraCarga = false
            pantalla._resumen = r.valor.resumen
        })
    }
    // From the cover's chips and the retry: the story starts again at its
    // cover and shows the new summary once it arrives.
    function _cambiarAnio(a) {
        anio = (a === undefined || a === null) ? undefined : a
        if (historias.item)
            (historias.item as HistoriasResumen).reiniciar()
        _cargar()
    }

    // Playing the top songs leaves the summary for the screen below.
    function _escucharTop() {
        if (!_resumen)
            return
        MusicHandler.reproducirListaVista(LogicaResumen.cancionesTop(_resumen), "Tu resumen", 0)
        cerrar()
    }

    Component.onCompleted: _cargar()
    StackView.onActivating: forceActiveFocus()

    Keys.onEscapePressed: cerrar()
    Keys.onLeftPressed: if (historias.item) (historias.item as HistoriasResumen).estado.anterior()
    Keys.onRightPressed: if (historias.item) (historias.item as HistoriasResumen).estado.siguiente()
    Keys.onSpacePressed: (e) => {
        if (historias.item && !e.isAutoRepeat)
            (historias.item as HistoriasResumen).estado.alternarPausa()
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    MarcaProgreso {
        objectName: "progresoResumen"
        anchors.centerIn: parent
        lado: 48
        visible: !pantalla._resumen && !pantalla._error
    }

    Cargador {
        id: historias
        anchors.fill: parent
        active: pantalla._resumen !== null && !pantalla._error
        sourceComponent: HistoriasResumen {
            resumen: pantalla._resumen
            anio: pantalla.anio
            onCerrar: pantalla.cerrar()
            onElegirAnio: (a) => pantalla._cambiarAnio(a)
            onEscucharTop: pantalla._escucharTop()
            onCompartir: Menus.compartir(pantalla, "/pages/resumen.php")
        }
    }

    // A failed load: a title bar to leave by and the error with its retry.
    Cargador {
        anchors.fill: parent
        active: pantalla._error !== null
        sourceComponent: Item {
            Row {
                x: 8
                y: 8
                spacing: Tema.espacioXs
                BotonIcono {
                    icono: "close"
                    sugerencia: "Cerrar el resumen"
                    onClicked: pantalla.cerrar()
                }
                Texto {
                    encabezado: true
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Tu resumen"
                    font: Tema.tituloGrande
                }
            }
            ErrorReintentar {
                objectName: "errorResumen"
                anchors.fill: parent
                error: pantalla._error
                alReintentar: () => pantalla._cambiarAnio(pantalla.anio)
            }
        }
    }

    // The shell's notices lie beneath this page.
    AreaAvisos {
        anchors.fill: parent
        margenInferior: 24
    }
}
