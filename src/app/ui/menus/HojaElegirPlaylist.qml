import QtQuick
import QtQuick.Templates as T
import Brisalumen

// "Añadir a una playlist": the user's own playlists, and a new one. Opens at
// 60 % of the window's height and can be dragged up to 90 %.
T.Drawer {
    id: hoja
    signal elegida(var playlist)
    signal nueva()
    signal cerrada()

    parent: T.Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, 560) : 560
    x: parent ? (parent.width - width) / 2 : 0
    property real _alto: parent ? parent.height * 0.6 : 400
    height: _alto
    modal: true
    dim: true
    focus: true
    padding: 0
    // Qt hands the keys to the window's root when it closes; they go back
    // to what had them, or to the shell.
    Component.onCompleted: Foco.vigilar(hoja)

    background: Rectangle {
        color: Tema.relleno
        radius: Tema.radioHoja
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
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
            DragHandler {
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                property real _inicio: 0
                onActiveChanged: if (active) _inicio = hoja._alto
                onTranslationChanged: {
                    const maximo = hoja.parent ? hoja.parent.height * 0.9 : hoja._alto
                    hoja._alto = Math.max(120, Math.min(maximo, _inicio - translation.y))
                }
            }
        }
    }

    contentItem: ListaElegirPlaylist {
        onNueva: hoja.nueva()
        onElegida: (playlist) => {
            hoja.close()
            hoja.elegida(playlist)
        }
    }

    // A Drawer without transitions never moves in: its position stays 0.
    enter: Transition { NumberAnimation { property: "position"; to: 1; duration: Tema.duracionMedia; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "position"; to: 0; duration: Tema.duracionCorta; easing.type: Easing.InCubic } }
    T.Overlay.modal: VeloHoja {}
    onClosed: {
        cerrada()
        destroy()
    }
}
