import QtQuick
import Brisalumen

// The start screen's scene: drifting blobs, the glowing record with the logo
// as its label, the title, the equaliser bars and the status line.
Rectangle {
    id: escena
    color: Tema.fondo
    property string textoEstado: ""

    readonly property real m: Math.min(width, height)
    readonly property real mayor: Math.max(width, height)
    readonly property real lado: Math.max(180, Math.min(340, 0.55 * m))

    property real entrada
    property real giro
    property real fondo
    EtapasIntro {
        id: etapas
        entrada: escena.entrada
    }

    NumberAnimation on entrada { from: 0; to: 1; duration: Tema.entradaIntro }
    NumberAnimation on giro { from: 0; to: 1; duration: Tema.vueltaIntro; loops: Animation.Infinite }
    SequentialAnimation on fondo {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: Tema.derivaIntro }
        NumberAnimation { from: 1; to: 0; duration: Tema.derivaIntro }
    }

    ManchasIntro {
        anchors.fill: parent
        fondo: escena.fondo
    }

    Column {
        anchors.centerIn: parent

        DiscoIntro {
            anchors.horizontalCenter: parent.horizontalCenter
            lado: escena.lado
            giro: escena.giro
            disco: etapas.disco
            logoEscala: etapas.logoEscala
            logoOpacidad: etapas.logoOpacidad
        }
        Item { width: 1; height: 28 }
        TituloIntro {
            anchors.horizontalCenter: parent.horizontalCenter
            m: escena.m
            avance: etapas.titulo
        }
        Item { width: 1; height: 28 }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            opacity: etapas.barras
            spacing: Tema.espacioL
            BarrasIntro {
                anchors.horizontalCenter: parent.horizontalCenter
                giro: escena.giro
            }
            EstadoIntro {
                anchors.horizontalCenter: parent.horizontalCenter
                texto: escena.textoEstado
            }
        }
    }
}
