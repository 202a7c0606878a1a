import QtQuick
import Brisalumen

// What is left of the sleep timer, redrawn every second while shown.
Text {
    textFormat: Text.PlainText
    id: cuenta
    // The end time, or undefined while the timer waits for the end of the song.
    property var fin: undefined
    property date _ahora: new Date()

    text: fin === undefined || fin === null ? LogicaReproductor.cuentaAtras(new Date(NaN), _ahora)
                                            : LogicaReproductor.cuentaAtras(fin, _ahora)
    color: Tema.acento
    font: Tema.tituloPequeno

    Timer {
        interval: 1000
        repeat: true
        running: cuenta.visible
        onTriggered: cuenta._ahora = new Date()
    }
}
