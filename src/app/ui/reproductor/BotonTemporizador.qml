import QtQuick
import Brisalumen

// The sleep-timer button, in the accent while a timer is set.
BotonIcono {
    id: boton
    property real tamano: 20
    readonly property var _fin: MusicHandler.finTemporizador
    readonly property bool _activo: (_fin !== undefined && _fin !== null && !isNaN(_fin)) || MusicHandler.pararAlAcabar

    lado: tamano + 16
    ladoIcono: tamano
    icono: "bedtime"
    marcado: _activo
    alternable: true
    sugerencia: "Temporizador"
    onClicked: HojasReproductor.elegirTemporizador(boton)
}
