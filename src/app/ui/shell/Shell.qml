import QtQuick
import Brisalumen
import QtQuick.Controls.Basic

// The main view once the start screen is gone: the five tabs with their own
// stacks, the side bar or the bottom bar by width, the side panel and the
// player slots. All keys that no control consumed reach `estado.tecla`.
FocusScope {
    id: shell
    objectName: "shell"
    focus: true

    readonly property bool amplio: estado.esAmplio(width)
    readonly property bool compactaForzada: estado.compactaForzada(width)
    readonly property bool compactaPreferida: Preferencias.barraCompacta
    readonly property bool conSesion: Session.conectado
    property alias estado: estado

    EstadoShell {
        id: estado
        vista: shell
        onPedirAjustes: shell.abrirPantalla("PantallaAjustes", {})
        onPedirAyuda: Menus.mostrarAtajos(shell)
        // Ctrl+D: the sign-in gate, then the current song's favourite mark
        // with a notice of the outcome (the handler has a current song).
        onPedirMeGusta: Menus.alternarFavorita(shell, MusicHandler.actual, true)
        onPedirReproductor: shell.abrirReproductor()
        onPedirModoMini: shell.alternarModoMini()
        // The search screen takes focus in its field when it has one to offer.
        onPedirFocoBuscador: {
            const pila = AppNav.claves[1]
            const pagina = pila ? pila.get(0) : null
            if (pagina && typeof pagina.focoBuscador === "function")
                pagina.focoBuscador()
        }
        onPedirNovedades: (version) => Menus.mostrarNovedades(shell, version)
        onHayActualizacion: (version, direccion) => avisoActualizacion.mostrar(version, direccion)
        // The handler's playback notices ("Canción no disponible…") as brief notices.
        onMensaje: (texto) => Avisos.aviso(texto)
    }

    // What the keyboard focuses scrolls into view (a pointer only focuses
    // what it is over). The focus reason is known once the change is done.
    Connections {
        target: shell.Window.window
        function onActiveFocusItemChanged() { Qt.callLater.call(Qt, shell._mostrarFoco) }
    }
    function _mostrarFoco() {
        // Read through the attached Window: once compiled, a test of the
        // window itself (w ? … : …) was always false on Qt 6.4.
        const i = shell.Window.activeFocusItem
        if (LogicaVistas.focoDeTeclado(i))
            LogicaVistas.mostrarEntero(i)
    }

    function abrirEnRaiz(nombre, propiedades) {
        const url = AppNav.vista(nombre)
        if (String(url) !== "")
            AppNav.abrirEnRaiz(url, propiedades)
    }
    // The full-screen player (Ctrl+P, the forward mouse button, the bar's
    // cover and button), when a song is current.
    function abrirReproductor() {
        if (MusicHandler.actual)
            AccionesReproductor.abrirReproductor()
    }
    // Ctrl+M and the bar's button: into the mini window or back; a request
    // while a transition runs does nothing.
    function alternarModoMini() {
        // The full-screen player sits above the shell, where it would hide
        // the mini window.
        if (!AppNav.modoMini && AppNav.reproductorAbierto)
            AppNav.cerrarArribaRaiz()
        Tareas.promesa(ModoMini.alternarModoMini()).then((r) => {
            if (!r.ok)
                Avisos.aviso(r.mensaje)
        })
    }
    function abrirPantalla(nombre, propiedades) {
        const url = AppNav.vista(nombre)
        if (String(url) !== "")
            AppNav.abrir(url, propiedades)
    }

    Keys.onPressed: (e) => { e.accepted = estado.tecla(e.key, e.modifiers, e.isAutoRepeat) }

    Component.onCompleted: {
        AppNav.teclaGlobal = estado
        Foco.ambito = shell
        forceActiveFocus()
        _avisoSesion()
    }
    // Why the session is kept for this run only, told once.
    function _avisoSesion() {
        const texto = Session.tomarAviso()
        if (texto)
            Avisos.aviso(texto)
    }
    Connections {
        target: Session
        function onAvisoPendienteChanged() { shell._avisoSesion() }
    }

    Item {
        id: contenido
        anchors.fill: parent
        visible: !AppNav.modoMini

        BarraLateralShell {
            id: barraLateral
            objectName: "barraLateral"
            visible: shell.amplio
            anchors.top: parent.top
            anchors.bottom: barraReproductor.top
            compacta: shell.compactaForzada || shell.compactaPreferida
            forzada: shell.compactaForzada
            conSesion: shell.conSesion
            onPedirCompacta: (c) => Preferencias.cambiarBarraCompacta(c)
            onPedirResumen: Pantallas.abrirResumen()
            onPedirCrearPlaylist: {
                Menus.crearPlaylist(shell).then((nueva) => {
                    if (nueva)
                        Pantallas.abrirPlaylist(nueva.id)
                })
            }
        }

        AreaPestanas {
            id: area
            objectName: "areaPestanas"
            anchors.top: parent.top
            anchors.left: shell.amplio ? barraLateral.right : parent.left
            anchors.right: shell.amplio ? panelLateral.left : parent.right
            anchors.bottom: shell.amplio ? barraReproductor.top : miniReproductor.top
            anchors.margins: shell.amplio ? Tema.espacioXs : 0
            radius: shell.amplio ? 12 : 0
            color: shell.amplio ? Tema.panelOscuro : Tema.fondo
        }

        PanelLateralShell {
            id: panelLateral
            objectName: "panelLateral"
            visible: shell.amplio && width > 0
            anchors.top: parent.top
            anchors.topMargin: Tema.espacioXs
            anchors.bottom: barraReproductor.top
            anchors.bottomMargin: Tema.espacioXs
            anchors.right: parent.right
            anchors.rightMargin: width > 0 ? Tema.espacioXs : 0
            seleccion: shell.amplio ? estado.panel : ""
            anchoDisponible: shell.width
            onCerrar: estado.panel = ""
        }

        RanuraBarraReproductor {
            id: barraReproductor
            objectName: "barraReproductor"
            visible: shell.amplio
            height: shell.amplio ? 88 : 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            panel: estado
            onPedirReproductor: shell.abrirReproductor()
            onPedirModoMini: shell.alternarModoMini()
        }

        RanuraVista {
            id: miniReproductor
            objectName: "miniReproductor"
            visible: !shell.amplio
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: barraInferior.top
            height: !shell.amplio && item ? (item as Item).implicitHeight : 0
            nombre: "MiniReproductor"
        }

        BarraInferiorShell {
            id: barraInferior
            objectName: "barraInferior"
            visible: !shell.amplio
            height: shell.amplio ? 0 : 64
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    AreaAvisos {
        objectName: "areaAvisos"
        anchors.fill: parent
        visible: !AppNav.modoMini
        margenInferior: (shell.amplio ? 88 : 64) + 16
    }

    AvisoActualizacion {
        id: avisoActualizacion
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: (shell.amplio ? 88 : 64) + Tema.espacioXl
    }

    Loader {
        anchors.fill: parent
        active: AppNav.modoMini
        source: AppNav.vista("MiniVentana")
    }
}
