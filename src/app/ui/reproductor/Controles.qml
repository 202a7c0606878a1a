import QtQuick
import Brisalumen

// Shuffle, previous, play, next and repeat, centred. Large from a play
// button of 56 pixels on.
Row {
    id: controles
    property real tamano: 36
    readonly property bool grande: tamano >= 56
    readonly property real iconoModo: grande ? 26 : 20
    readonly property real iconoSalto: grande ? 40 : 28

    spacing: 0

    BotonIcono {
        id: aleatorio
        anchors.verticalCenter: parent.verticalCenter
        lado: controles.iconoModo + 16
        ladoIcono: controles.iconoModo
        icono: "shuffle"
        marcado: MusicHandler.aleatorio
        alternable: true
        Accessible.name: "Aleatorio"
        sugerencia: MusicHandler.aleatorio ? "Desactivar aleatorio" : "Aleatorio"
        onClicked: MusicHandler.alternarAleatorio()
    }
    Item { width: controles.grande ? 12 : 4; height: 1 }
    BotonIcono {
        anchors.verticalCenter: parent.verticalCenter
        lado: controles.iconoSalto + 8
        ladoIcono: controles.iconoSalto
        icono: "skip_previous"
        colorIcono: hovered ? Tema.texto : Tema.textoSecundario
        sugerencia: "Anterior"
        onClicked: MusicHandler.skipToPreviousVista()
    }
    Item { width: controles.grande ? 12 : 6; height: 1 }
    BotonReproducir {
        anchors.verticalCenter: parent.verticalCenter
        tamano: controles.tamano
    }
    Item { width: controles.grande ? 12 : 6; height: 1 }
    BotonIcono {
        anchors.verticalCenter: parent.verticalCenter
        lado: controles.iconoSalto + 8
        ladoIcono: controles.iconoSalto
        icono: "skip_next"
        colorIcono: hovered ? Tema.texto : Tema.textoSecundario
        sugerencia: "Siguiente"
        onClicked: MusicHandler.skipToNextVista()
    }
    Item { width: controles.grande ? 12 : 4; height: 1 }
    BotonIcono {
        anchors.verticalCenter: parent.verticalCenter
        // 0 none, 1 the whole queue, 2 this song.
        readonly property string modo: MusicHandler.modoRepetir === 2 ? "una"
                                       : MusicHandler.modoRepetir === 1 ? "todas" : "ninguno"
        lado: controles.iconoModo + 16
        ladoIcono: controles.iconoModo
        icono: modo === "una" ? "repeat_one" : "repeat"
        marcado: modo !== "ninguno"
        alternable: true
        sugerencia: modo === "una" ? "Repitiendo esta canción"
                    : modo === "todas" ? "Repitiendo la cola" : "Repetir"
        onClicked: MusicHandler.siguienteModoRepetir()
    }
}
