pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The sleep-timer sheet: presets, another time, the end of the song, and
// switching the timer off while one is set.
HojaReproductor {
    id: hoja
    titulo: "Temporizador de apagado"
    readonly property var _fin: MusicHandler.finTemporizador
    readonly property bool _conFin: _fin !== undefined && _fin !== null && !isNaN(_fin)
    readonly property bool _activo: _conFin || MusicHandler.pararAlAcabar

    function _programar(minutos) {
        MusicHandler.programarTemporizador(minutos * 60000)
        const contexto = hoja.parent
        if (hoja.opened)
            hoja.close()
        Avisos.aviso(LogicaReproductor.avisoTemporizador(minutos))
    }

    CuentaAtras {
        visible: hoja._activo
        x: 24
        bottomPadding: Tema.espacioXs
        fin: hoja._conFin ? hoja._fin : undefined
    }
    Repeater {
        model: [5, 15, 30, 45, 60, 90]
        FilaHoja {
            required property int modelData
            width: parent ? parent.width : 0
            icono: "timer"
            texto: LogicaReproductor.etiquetaTemporizador(modelData)
            onElegida: hoja._programar(modelData)
        }
    }
    FilaHoja {
        width: parent.width
        icono: "more_time"
        texto: "Otro tiempo…"
        onElegida: {
            const contexto = hoja.parent
            HojasReproductor._pedirMinutos(contexto).then((minutos) => {
                if (minutos === undefined)
                    return
                MusicHandler.programarTemporizador(minutos * 60000)
                if (hoja && hoja.opened)
                    hoja.close()
                Avisos.aviso(LogicaReproductor.avisoTemporizador(minutos))
            })
        }
    }
    FilaHoja {
        width: parent.width
        icono: "music_off"
        texto: "Al acabar esta canción"
        onElegida: {
            MusicHandler.temporizadorAlAcabarCancion()
            hoja.close()
        }
    }
    FilaHoja {
        width: parent.width
        visible: hoja._activo
        icono: "timer_off"
        texto: "Desactivar temporizador"
        color: Tema.acento
        onElegida: {
            MusicHandler.cancelarTemporizador()
            hoja.close()
        }
    }
}
