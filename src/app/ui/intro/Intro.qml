import QtQuick
import Brisalumen

// The start screen: the animated scene while the program loads, then a zoom
// and fade that reveals the shell built beneath it. Once revealed it stays
// only as the shell's container.
Item {
    id: intro
    objectName: "intro"
    focus: true
    // The screen it reveals.
    property Component revela: null
    property real salida: 0
    property bool terminada: false
    readonly property bool listo: preparacion.listo
    readonly property string textoEstado: preparacion.textoEstado
    readonly property Item shell: capaShell.item

    PreparacionIntro {
        id: preparacion
        onListoChanged: if (listo) animacionSalida.start()
    }
    Component.onCompleted: preparacion.empezar()

    // The shell, beneath the scene from the moment loading is over.
    Loader {
        id: capaShell
        anchors.fill: parent
        active: preparacion.listo
        focus: true
        sourceComponent: intro.revela
        opacity: intro.salida
        scale: 1.06 - 0.06 * (1 - Math.pow(1 - intro.salida, 3))
    }

    Loader {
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
        duration: 650
        // The scene and its clocks go away with it.
        onFinished: intro.terminada = true
    }
}
