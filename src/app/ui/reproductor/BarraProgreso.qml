pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brisalumen

// The seek bar with its two time texts. Dragging moves only the thumb; the
// player seeks once, at release. The texts and the thumb follow whole
// seconds of the position, so they redraw once a second at most.
Item {
    id: barra
    property bool compacta: true

    // The slider value in milliseconds while the listener drags, else undefined.
    property var _arrastre: undefined

    readonly property var _cancion: MusicHandler.actual
    readonly property real _total: LogicaReproductor.totalMs(
        MusicHandler.duracion !== undefined ? MusicHandler.duracion : -1,
        _cancion && _cancion.duration !== undefined ? _cancion.duration : -1)
    readonly property int _segundo: Math.floor(MusicHandler.posicion / 1000)
    readonly property real _valor: _arrastre !== undefined ? _arrastre
                                   : LogicaReproductor.valorDeslizador(_segundo * 1000, _total)
    readonly property bool _restante: Preferencias.tiempoRestante

    implicitWidth: 300
    implicitHeight: compacta ? 28 : 28 + 44

    Component {
        id: textoIzquierdo
        Texto {
            text: LogicaReproductor._tiempo(Math.round(barra._valor))
            font: Tema.cuerpoPequeno
            color: Tema.textoApagado
            verticalAlignment: Text.AlignVCenter
        }
    }

    Component {
        id: textoDerecho
        Texto {
            id: derecho
            text: LogicaReproductor.textoTotal(barra._total, barra._valor, barra._restante)
            font: Tema.cuerpoPequeno
            color: zonaDerecha.hovered ? Tema.texto : Tema.textoApagado
            verticalAlignment: Text.AlignVCenter
            AreaPulsable {
                id: zonaDerecha
                anchors.fill: parent
                nombre: barra._restante ? "Ver la duración" : "Ver el tiempo que queda"
                onClicked: Preferencias.cambiarTiempoRestante(!barra._restante)
            }
            Sugerencia {
                delay: 600
                texto: zonaDerecha.nombre
                visible: zonaDerecha.hovered
            }
        }
    }

    Deslizador {
        id: deslizador
        objectName: "deslizadorProgreso"
        from: 0
        to: Math.max(barra._total, 1)
        value: barra._valor
        sugerencia: ""
        // As the ten-second buttons jump.
        stepSize: 10000
        Accessible.name: "Posición, " + LogicaReproductor._tiempo(Math.round(barra._valor)) + " de "
                         + LogicaReproductor._tiempo(barra._total)
        onMoved: barra._arrastre = value
        onPressedChanged: {
            if (!pressed && barra._arrastre !== undefined) {
                const destino = Math.round(barra._arrastre)
                barra._arrastre = undefined
                MusicHandler.seekVista(destino)
            }
        }
        x: barra.compacta ? 46 : 0
        width: barra.compacta ? barra.width - 46 - 50 : barra.width
        height: 28
        y: barra.compacta ? (barra.height - height) / 2 : 0
    }

    // One row: left text, slider, right text.
    Cargador {
        active: barra.compacta
        sourceComponent: textoIzquierdo
        width: 42
        height: barra.height
        onLoaded: { item.width = 42; item.height = barra.height; item.horizontalAlignment = Text.AlignRight }
    }
    Cargador {
        active: barra.compacta
        sourceComponent: textoDerecho
        x: barra.width - 46
        height: barra.height
        onLoaded: { item.height = barra.height; item.horizontalAlignment = Text.AlignLeft }
    }

    // Two rows: the slider above the times and the jump buttons.
    RowLayout {
        visible: !barra.compacta
        y: 28
        width: barra.width
        height: 44
        spacing: 0
        Cargador {
            active: !barra.compacta
            sourceComponent: textoIzquierdo
            Layout.preferredWidth: 48
            Layout.fillHeight: true
            onLoaded: item.height = Qt.binding(() => height)
        }
        Item { Layout.fillWidth: true }
        BotonIcono {
            icono: "replay_10"
            sugerencia: "Retroceder 10 segundos"
            onClicked: MusicHandler.saltarVista(-10000)
        }
        Item { Layout.preferredWidth: 24 }
        BotonIcono {
            icono: "forward_10"
            sugerencia: "Adelantar 10 segundos"
            onClicked: MusicHandler.saltarVista(10000)
        }
        Item { Layout.fillWidth: true }
        Cargador {
            active: !barra.compacta
            sourceComponent: textoDerecho
            Layout.preferredWidth: 48
            Layout.fillHeight: true
            onLoaded: { item.height = Qt.binding(() => height); item.width = 48; item.horizontalAlignment = Text.AlignRight }
        }
    }
}
