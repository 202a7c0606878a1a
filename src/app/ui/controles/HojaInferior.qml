import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The modal bottom sheet of narrow windows: rounded top corners, a drag
// handle, dragged down or tapped outside to close.
T.Drawer {
    id: hoja
    default property alias contenido: columna.data
    property string titulo: ""

    parent: T.Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, 640) : 640
    x: parent ? (parent.width - width) / 2 : 0
    height: Math.min(columna.implicitHeight + 36 + bottomPadding, parent ? parent.height * 0.9 : 600)
    modal: true
    dim: true
    interactive: true
    focus: true
    padding: 0
    bottomPadding: Tema.espacioM
    // Qt hands the keys to the window's root when it closes; they go back
    // to what had them, or to the shell.
    Component.onCompleted: Foco.vigilar(hoja)


    background: Rectangle {
        color: Tema.relleno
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

    contentItem: Flickable {
        topMargin: Tema.margenSuperiorHoja
        contentHeight: columna.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: columna
            width: parent.width
            Texto {
                encabezado: true
                visible: hoja.titulo !== ""
                text: hoja.titulo
                font: Tema.tituloMediano
                color: Tema.texto
                leftPadding: Tema.espacio4xl
                bottomPadding: Tema.espacioM
                width: parent.width
                elide: Text.ElideRight
            }
        }
    }

    // A Drawer without transitions never moves in: its position stays 0.
    enter: Transition { NumberAnimation { property: "position"; to: 1; duration: Tema.duracionMedia; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "position"; to: 0; duration: Tema.duracionCorta; easing.type: Easing.InCubic } }
    T.Overlay.modal: VeloHoja {}
}
