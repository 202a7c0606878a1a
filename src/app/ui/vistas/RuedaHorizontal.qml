import QtQuick
import Brisalumen

// The mouse wheel for a horizontal list: a horizontal wheel, or a vertical
// one with Shift, moves the list; a plain vertical wheel is left to the
// page around it, and so is any wheel once the list is at its end.
MouseArea {
    id: rueda
    // The horizontal list it drives.
    required property Flickable objetivo

    acceptedButtons: Qt.NoButton
    hoverEnabled: false
    z: 10

    readonly property real posicion: objetivo.contentX - objetivo.originX + objetivo.leftMargin
    readonly property real maximo: Math.max(0, objetivo.contentWidth + objetivo.leftMargin
                                               + objetivo.rightMargin - objetivo.width)

    onWheel: (evento) => {
        const dx = evento.pixelDelta.x !== 0 ? -evento.pixelDelta.x : -evento.angleDelta.x
        const dy = evento.pixelDelta.y !== 0 ? -evento.pixelDelta.y : -evento.angleDelta.y
        const destino = LogicaVistas.objetivoRueda(dx, dy, (evento.modifiers & Qt.ShiftModifier) !== 0,
                                                   rueda.posicion, rueda.maximo)
        if (isNaN(destino)) {
            evento.accepted = false
            return
        }
        objetivo.cancelFlick()
        objetivo.contentX = destino + objetivo.originX - objetivo.leftMargin
        evento.accepted = true
    }
}
