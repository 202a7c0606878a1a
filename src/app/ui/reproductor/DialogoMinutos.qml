import QtQuick
import Brisalumen

// "Parar la música dentro de…": a slider from 1 to 180 minutes, starting at 20.
Dialogo {
    id: dialogo
    // Emitted once: the chosen minutes, or undefined when cancelled.
    signal terminado(var minutos)
    property bool _dado: false
    readonly property int _minutos: Math.round(deslizador.value)

    title: "Parar la música dentro de…"
    implicitWidth: 380

    function _terminar(valor) {
        if (_dado)
            return
        _dado = true
        terminado(valor)
        close()
    }

    contentItem: Column {
        spacing: Tema.espacioM
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: LogicaReproductor.textoMinutos(dialogo._minutos)
            color: Tema.acento
            font.family: Tema.fuente
            font.weight: Font.Black
            font.pixelSize: Tema.tamanoCifraDialogo
        }
        Deslizador {
            id: deslizador
            objectName: "deslizadorMinutos"
            width: parent.width
            from: 1
            to: 180
            stepSize: 1
            value: 20
            Accessible.name: "Minutos"
        }
    }

    botones: [
        BotonTexto { text: "Cancelar"; onClicked: dialogo._terminar(undefined) },
        BotonTexto { text: "Programar"; onClicked: dialogo._terminar(dialogo._minutos) }
    ]

    onClosed: {
        _terminar(undefined)
        destroy()
    }
}
