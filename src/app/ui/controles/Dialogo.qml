import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The modal dialog: a raised rounded panel over a dimmed window, with a
// title, the content and a row of buttons at the end (`botones`).
T.Dialog {
    id: dialogo
    property alias botones: filaBotones.data

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    width: Math.min(implicitWidth, parent ? parent.width - 48 : implicitWidth)
    implicitWidth: Math.max(320, Math.min(560, implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: implicitHeaderHeight + implicitContentHeight + implicitFooterHeight
                    + topPadding + bottomPadding
    padding: Tema.espacio4xl
    topPadding: Tema.espacioXl
    bottomPadding: Tema.espacioXs
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    // Qt hands the keys to the window's root when it closes; they go back
    // to what had them, or to the shell.
    Component.onCompleted: Foco.vigilar(dialogo)


    header: Texto {
        encabezado: true
        visible: dialogo.title !== ""
        text: dialogo.title
        font: Tema.titularPequeno
        color: Tema.texto
        wrapMode: Text.Wrap
        topPadding: Tema.espacio4xl
        leftPadding: Tema.espacio4xl
        rightPadding: Tema.espacio4xl
    }

    footer: Item {
        implicitHeight: filaBotones.children.length > 0 ? filaBotones.implicitHeight + 32 : 16
        Row {
            id: filaBotones
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacio3xl
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacioXs
        }
    }

    background: Item {
        // A glow with a fixed shader: a blur would compile its shader the
        // first time the panel opens, a visible hitch.
        Resplandor {
            anchors.fill: panel
            anchors.topMargin: Tema.espacioS
            anchors.bottomMargin: -10
            glowRadius: 14
            color: Tema.sombraDialogo
            cornerRadius: Tema.radioDialogo + glowRadius
        }
        Rectangle {
            id: panel
            anchors.fill: parent
            radius: Tema.radioDialogo
            color: Tema.relleno
            border.width: 1
            border.color: Tema.bordeEmergente
        }
    }

    T.Overlay.modal: Rectangle {
        color: Tema.velo
        Behavior on opacity { NumberAnimation { duration: Tema.duracionCorta } }
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Tema.duracionCorta; easing.type: Easing.OutQuad }
            NumberAnimation { property: "scale"; from: 0.94; to: 1; duration: Tema.duracionMedia; easing.type: Easing.BezierSpline; easing.bezierCurve: Tema.curvaEnfatizada }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Tema.duracionEstado }
            NumberAnimation { property: "scale"; from: 1; to: 0.97; duration: Tema.duracionEstado }
        }
    }
}
