pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Brisalumen

// The full-screen player above the shell: the current song large on its
// cover's colour, with the lyrics or the queue beside it in a wide window.
// Every key goes to the shell's handler, so the shortcuts work here too.
FocusScope {
    id: pagina
    objectName: "pantallaReproductor"
    focus: true

    // The side box's choice in the wide layout: "letra" or "cola".
    property string _lado: "letra"

    readonly property var cancion: { MusicHandler.indice; return MusicHandler.actual }
    readonly property bool hayCancion: cancion !== undefined && cancion !== null
    readonly property bool amplia: LogicaPantalla.esAmplia(width)

    // Takes this page off the root stack, with whatever lies above it.
    function cerrar() {
        const pila = StackView.view
        const i = StackView.index
        if (pila && i > 0 && pila.get(i) === pagina)
            pila.pop(pila.get(i - 1))
    }

    // Nothing current: the page goes right after this frame.
    onHayCancionChanged: if (!hayCancion) Qt.callLater.call(Qt, pagina.cerrar)
    Component.onCompleted: if (!hayCancion) Qt.callLater.call(Qt, pagina.cerrar)
    StackView.onActivating: forceActiveFocus()

    function _tecla(e, soltada) {
        const t = AppNav.teclaGlobal
        e.accepted = t ? t.tecla(e.key, e.modifiers, e.isAutoRepeat, soltada) : false
    }
    Keys.onPressed: (e) => _tecla(e, false)
    Keys.onReleased: (e) => _tecla(e, true)

    Rectangle {
        anchors.fill: parent
        color: Tema.fondo
    }

    ConColorDePortada {
        id: tono
        anchors.fill: parent

        Cargador {
            objectName: "fondoVivo"
            anchors.fill: parent
            active: Preferencias.fondoAnimado && pagina.hayCancion
            sourceComponent: FondoVivo {}
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: LogicaPantalla.tonoArriba(tono.colorPortada) }
                GradientStop { position: 0.55; color: LogicaPantalla.tonoMedio(tono.colorPortada) }
                GradientStop { position: 1; color: Tema.fondo }
            }
        }
    }

    // Wide: the player in five parts of the width, the side box in four.
    Cargador {
        anchors.fill: parent
        active: pagina.hayCancion && pagina.amplia
        sourceComponent: Item {
            Principal {
                id: principalAmplio
                width: parent.width * 5 / 9
                height: parent.height
                cancion: pagina.cancion
                ancho: true
                anchoVentana: pagina.width
                altoVentana: pagina.height
                onPedirCerrar: pagina.cerrar()
            }
            CajaLado {
                x: principalAmplio.width
                y: 16
                width: parent.width * 4 / 9 - 24
                height: parent.height - 32
                lado: pagina._lado
                onElegir: (valor) => pagina._lado = valor
            }
        }
    }

    Cargador {
        anchors.fill: parent
        active: pagina.hayCancion && !pagina.amplia
        sourceComponent: Principal {
            cancion: pagina.cancion
            ancho: false
            anchoVentana: pagina.width
            altoVentana: pagina.height
            onPedirCerrar: pagina.cerrar()
            onPedirHoja: (tipo) => pagina.abrirHoja(tipo)
        }
    }

    // The narrow layout's lyrics and queue, as sheets over the player.
    function abrirHoja(tipo) {
        const componente = Qt.createComponent("HojaPanel.qml")
        if (componente.status !== Component.Ready) {
            console.warn(componente.errorString())
            return
        }
        const hoja = componente.createObject(pagina, { tipo: tipo }) as T.Popup
        if (hoja)
            hoja.open()
    }
}
