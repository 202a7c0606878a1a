import QtQuick
import Brisalumen

// One of the two places the story's pages take turns in: the page coming
// in fades in and shrinks from 104 % to 100 % over 450 ms while the one
// going out fades away, and is let go once it is gone.
Item {
    id: ranura
    property Component pagina: null
    readonly property Item item: carga.item
    // The page coming in takes taps from its first frame; the one going
    // out takes none.
    property bool activa: false
    visible: opacity > 0 || activa
    enabled: activa
    opacity: 0

    Cargador {
        id: carga
        anchors.fill: parent
        sourceComponent: ranura.pagina
        active: ranura.pagina !== null
    }

    function entrar(componente) {
        activa = true
        sale.stop()
        pagina = null
        pagina = componente
        opacity = 0
        scale = 1.04
        entra.restart()
    }
    function salir() {
        activa = false
        entra.stop()
        sale.restart()
    }

    ParallelAnimation {
        id: entra
        NumberAnimation { target: ranura; property: "opacity"; to: 1; duration: Tema.duracionRanuraHistoria; easing.type: Tema.curvaSalida }
        NumberAnimation { target: ranura; property: "scale"; to: 1; duration: Tema.duracionRanuraHistoria; easing.type: Tema.curvaSalida }
    }
    NumberAnimation {
        id: sale
        target: ranura
        property: "opacity"
        to: 0
        duration: Tema.duracionRanuraHistoria
        easing.type: Tema.curvaSalida
        onFinished: ranura.pagina = null
    }
}
