import QtQuick
import Brisalumen

// The notice that a newer version is published: 12 seconds, with a
// "Descargar" action that opens the installer's address in the browser.
Rectangle {
    id: aviso
    objectName: "avisoActualizacion"
    property string direccion: ""
    property string version: ""

    function mostrar(v, d) {
        version = v
        direccion = d
        visible = true
        reloj.restart()
    }

    visible: false
    opacity: visible ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: Tema.duracionTarjeta } }
    width: Math.min(fila.implicitWidth + 32, parent ? parent.width - 32 : 560)
    height: 52
    radius: Tema.radioAviso
    color: Tema.superficieAlta

    Timer {
        id: reloj
        interval: Tema.duracionAvisoActualizacion
        onTriggered: aviso.visible = false
    }

    Row {
        id: fila
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        spacing: Tema.espacioM
        // Read out as it appears, as the brief notices are.
        Texto {
            objectName: "textoAvisoActualizacion"
            anchors.verticalCenter: parent.verticalCenter
            text: "Hay una versión nueva de la app: " + aviso.version
            font: Tema.cuerpoMediano
            Accessible.role: Accessible.AlertMessage
        }
        BotonTexto {
            objectName: "botonDescargarActualizacion"
            anchors.verticalCenter: parent.verticalCenter
            text: "Descargar"
            colorAcento: Tema.acento
            onClicked: {
                Enlaces.abrirFuera(aviso.direccion)
                aviso.visible = false
            }
        }
    }
}
