import QtQuick
import Brisalumen

// The queue's list: its head, then a row per song that follows, with the
// state of a row being dragged.
ListView {
    id: vista
    objectName: "listaCola"
    clip: true
    boundsBehavior: Flickable.DragAndOvershootBounds
    readonly property ArrastreCola arrastre: ArrastreCola {}
    // A short queue still drags and bounces (its content is not the
    // list's height, so the list flicks).
    footer: Item { width: ListView.view.width; height: 16 }

    header: CabeceraCola { width: ListView.view.width }

    delegate: FilaCola {
        lista: ListView.view as ListView
        estadoArrastre: (ListView.view as ListaCola).arrastre
        indiceActual: MusicHandler.indice
    }

    // While a row is dragged near an edge the list scrolls by itself:
    // 50 pixels a second for every pixel the pointer is into the edge.
    readonly property real _zonaBorde: 48
    function _exceso() {
        const borde = arrastre.bordeRaton
        if (arrastre.arrastrada < 0)
            return 0
        if (borde < _zonaBorde)
            return -(_zonaBorde - borde)
        if (borde > height - _zonaBorde)
            return borde - (height - _zonaBorde)
        return 0
    }
    Timer {
        id: autoDesplazar
        interval: 16
        repeat: true
        running: vista.arrastre.arrastrada >= 0 && vista._exceso() !== 0
        onTriggered: {
            const paso = 50 * vista._exceso() * interval / 1000
            const minimo = vista.originY
            const maximo = Math.max(minimo, vista.originY + vista.contentHeight - vista.height)
            vista.contentY = Math.max(minimo, Math.min(maximo, vista.contentY + paso))
            vista.arrastre.desplazado()
        }
    }
}
