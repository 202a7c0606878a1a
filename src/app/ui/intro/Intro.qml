pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The start screen: the animated scene while the program loads, then a zoom
// and fade that reveals the shell built beneath it. Once revealed it stays
// only as the shell's container.
Item {
    id: intro
    objectName: "intro"
    focus: true
    // The screen it reveals. Its types load in the background once the
    // scene's first frame is out (the first frame needs only the scene);
    // the scene stays until it is ready to be built.
    property url revela
    property Component _pantalla: null
    property real salida: 0
    property bool terminada: false
    readonly property bool listo: preparacion.listo
    readonly property string textoEstado: preparacion.textoEstado
    readonly property Item shell: capaShell.item

    PreparacionIntro {
        id: preparacion
        pantallaLista: String(intro.revela) === ""
                       || (intro._pantalla !== null && intro._pantalla.status !== Component.Loading)
        onListoChanged: if (listo) animacionSalida.start()
    }
    Component.onCompleted: preparacion.empezar()

    function _cargarPantalla() {
        if (_pantalla || String(revela) === "")
            return
        const c = Qt.createComponent(revela, Component.Asynchronous, intro)
        const avisar = () => {
            if (c.status === Component.Error)
                console.warn("Intro: " + c.errorString())
        }
        c.statusChanged.connect(avisar)
        avisar()
        _pantalla = c
    }
    PrimerCuadro {
        ventana: intro.Window.window
        onHechoChanged: if (hecho) intro._cargarPantalla()
    }

    // The shell, beneath the scene from the moment loading is over.
    Cargador {
        id: capaShell
        anchors.fill: parent
        active: preparacion.listo
        focus: true
        sourceComponent: intro._pantalla
        opacity: intro.salida
        scale: 1.06 - 0.06 * (1 - Math.pow(1 - intro.salida, 3))
    }

    Cargador {
        id: escena
        objectName: "escenaIntro"
        anchors.fill: parent
        active: !intro.terminada
        opacity: 1 - intro.salida
        scale: 1 + 0.35 * intro.salida
        // Once loading is over, pointer input goes through to the shell.
        enabled: !preparacion.listo
        sourceComponent: EscenaIntro {
            textoEstado: preparacion.textoEstado
        }
    }

    NumberAnimation {
        id: animacionSalida
        target: intro
        property: "salida"
        from: 0
        to: 1
        duration: Tema.salidaIntro
        // The scene and its clocks go away with it.
        onFinished: intro.terminada = true
    }
}
