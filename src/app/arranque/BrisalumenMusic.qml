import QtQuick
import Brisalumen
import QtQuick.Controls.Basic

// The root of the screen tree: the root stack, whose first page is the start
// screen holding the shell; the full-screen player, the login screen and
// dialogs are pushed above it.
Rectangle {
    id: raiz
    color: Tema.fondo

    StackView {
        id: pilaRaiz
        objectName: "pilaRaiz"
        anchors.fill: parent
        focus: true
        initialItem: Intro {
            revela: Qt.resolvedUrl("Shell.qml")
        }
        Component.onCompleted: AppNav.raiz = pilaRaiz

        pushEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }
            NumberAnimation { property: "scale"; from: 0.98; to: 1; duration: 220; easing.type: Easing.OutCubic }
        }
        pushExit: Transition {}
        popEnter: Transition {}
        popExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 180; easing.type: Easing.InCubic }
        }
        // Nothing on this stack is ever replaced: these are the rise from
        // below of the full-screen player, pushed with the replace operation
        // (AccionesReproductor), over the page below it.
        replaceEnter: Transition {
            NumberAnimation {
                property: "y"
                from: pilaRaiz.height
                to: 0
                duration: Tema.duracionSubidaReproductor
                easing.type: Easing.OutCubic
            }
        }
        replaceExit: Transition {}
    }
}
