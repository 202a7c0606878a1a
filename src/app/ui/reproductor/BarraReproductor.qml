import QtQuick
import QtQuick.Layouts
import Brisalumen

// The player bar of the wide layout: the current song, the controls over the
// seek bar, and the panel, speed, timer, volume, mini-window and full-screen
// buttons. `estadoShell` carries the side-panel selection ("letra", "cola"
// or "") that the lyrics and queue buttons toggle.
Rectangle {
    id: barra
    property var estadoShell: null
    readonly property string panel: estadoShell ? estadoShell.panel : ""
    readonly property var cancion: MusicHandler.actual
    readonly property bool hayCancion: cancion !== undefined && cancion !== null

    // Asks the shell for another panel.
    signal pedirPanel(string valor)
    // Buttons that open views of other parts.
    signal pedirReproductor()
    signal pedirModoMini()

    function _alternarPanel(valor) {
        const nuevo = barra.panel === valor ? "" : valor
        if (estadoShell)
            estadoShell.panel = nuevo
        pedirPanel(nuevo)
    }

    implicitHeight: 88
    color: Tema.fondo

    Rectangle {
        width: parent.width
        height: 1
        color: Tema.divisor
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Tema.espacioM
        anchors.rightMargin: Tema.espacioM
        spacing: 0

        CancionBarra {
            Layout.fillHeight: true
            Layout.preferredWidth: barra.width * 30 / 100
            Layout.fillWidth: true
            cancion: barra.cancion
            onPedirReproductor: barra.pedirReproductor()
        }

        Item {
            Layout.fillHeight: true
            Layout.preferredWidth: barra.width * 36 / 100
            Layout.fillWidth: true
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width, Tema.anchoControlesBarra)
                spacing: Tema.espacio4xs
                Controles {
                    anchors.horizontalCenter: parent.horizontalCenter
                    tamano: 36
                }
                BarraProgreso {
                    width: parent.width
                    compacta: true
                }
            }
        }

        Item {
            id: derecha
            Layout.fillHeight: true
            Layout.preferredWidth: barra.width * 34 / 100
            Layout.fillWidth: true
            clip: true
            readonly property real w: width

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                BotonIcono {
                    objectName: "botonLetra"
                    anchors.verticalCenter: parent.verticalCenter
                    icono: "lyrics"
                    ladoIcono: Tema.ladoIconoPequeno
                    marcado: barra.panel === "letra"
                    alternable: true
                    sugerencia: "Letra"
                    onClicked: barra._alternarPanel("letra")
                }
                BotonIcono {
                    objectName: "botonCola"
                    anchors.verticalCenter: parent.verticalCenter
                    icono: "queue_music"
                    ladoIcono: Tema.ladoIconoPequeno
                    marcado: barra.panel === "cola"
                    alternable: true
                    sugerencia: "Cola"
                    onClicked: barra._alternarPanel("cola")
                }
                BotonVelocidad {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: LogicaReproductor.caben("velocidad", derecha.w)
                    tamano: 20
                }
                BotonTemporizador {
                    anchors.verticalCenter: parent.verticalCenter
                    tamano: 20
                }
                Volumen {
                    anchors.verticalCenter: parent.verticalCenter
                    conBarra: LogicaReproductor.caben("barraVolumen", derecha.w)
                }
                BotonIcono {
                    objectName: "botonMini"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: LogicaReproductor.caben("mini", derecha.w)
                    enabled: barra.hayCancion
                    icono: "picture_in_picture_alt"
                    ladoIcono: Tema.ladoIconoPequeno
                    sugerencia: "Mini reproductor flotante"
                    onClicked: barra.pedirModoMini()
                }
                BotonIcono {
                    objectName: "botonPantallaCompleta"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: LogicaReproductor.caben("pantallaCompleta", derecha.w)
                    enabled: barra.hayCancion
                    icono: "open_in_full"
                    ladoIcono: Tema.ladoIconoPequeno
                    sugerencia: "Pantalla completa"
                    onClicked: barra.pedirReproductor()
                }
            }
        }
    }
}
