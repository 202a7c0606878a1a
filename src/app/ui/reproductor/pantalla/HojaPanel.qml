import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The narrow player's sheet for the lyrics or the queue: 80 % of the
// window's height, dragged down or tapped outside to close, destroyed once
// closed.
T.Drawer {
    id: hoja
    // "letra" or "cola".
    property string tipo: "letra"
    readonly property string titulo: tipo === "cola" ? "Cola" : "Letra"

    parent: T.Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, 640) : 640
    x: parent ? (parent.width - width) / 2 : 0
    height: parent ? parent.height * 0.8 : 480
    modal: true
    dim: true
    interactive: true
    focus: true
    padding: 0
    onClosed: hoja.destroy()
    // The keys go back to the player once it has closed.
    Component.onCompleted: Foco.vigilar(hoja)

    background: Rectangle {
        color: Tema.superficie
        radius: Tema.radioHoja
        // Square off the bottom corners.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            width: Tema.anchoAsa
            height: Tema.altoAsa
            radius: Tema.radioAsa
            color: Tema.textoTenue
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
        }
    }

    contentItem: Item {
        Texto {
            id: cabecera
            y: 32
            x: 24
            width: parent.width - 48
            text: hoja.titulo
            encabezado: true
            font.pixelSize: Tema.tamanoCabecera
            font.weight: Font.ExtraBold
            elide: Text.ElideRight
        }
        Item {
            anchors.top: cabecera.bottom
            anchors.topMargin: Tema.espacioXs
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            Cargador {
                anchors.fill: parent
                active: hoja.tipo === "letra"
                sourceComponent: PanelLetra { tamanoTexto: 20 }
            }
            PanelColaRanura {
                anchors.fill: parent
                active: hoja.tipo === "cola"
            }
        }
    }

    // A Drawer without transitions never moves in: its position stays 0.
    enter: Transition { NumberAnimation { property: "position"; to: 1; duration: Tema.duracionMedia; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "position"; to: 0; duration: Tema.duracionCorta; easing.type: Easing.InCubic } }
    T.Overlay.modal: VeloHoja {}
}
