import QtQuick
import Brisalumen

// One story page: its drifting gradient over the whole screen, a centred
// scrollable column (at most 560 wide) whose items come in one after the
// other, and the taps and holds that move the story.
Item {
    id: marco
    // Set by the story: where taps and holds go, and whether the drift runs.
    property EstadoHistorias estado: null
    property bool vivo: true
    property var colores: [Tema.superficieAlta, Tema.fondo]
    default property alias contenido: columna.data

    // The drift goes back and forth over 6 s each way, in 50 ms steps: it
    // is slow enough that a step moves the gradient by a fraction of a
    // pixel, and a timer (unlike an animation) asks for no frame between.
    property real _fase: 0
    Timer {
        interval: Tema.pasoHistoria
        repeat: true
        running: marco.vivo
        onTriggered: marco._fase = (marco._fase + Tema.pasoHistoria / Tema.cicloDerivaHistoria) % 1
    }
    FondoHistoria {
        anchors.fill: parent
        colores: marco.colores
        readonly property real _ida: marco._fase < 0.5 ? marco._fase * 2 : 2 - marco._fase * 2
        v: 0.5 - 0.5 * Math.cos(Math.PI * _ida)
    }

    Flickable {
        id: desliza
        objectName: "desplazaHistoria"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, columna.implicitHeight + 60 + 40)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        // Taps and holds anywhere on the page that no control inside took.
        Item {
            objectName: "zonaHistoria"
            width: desliza.contentWidth
            height: desliza.contentHeight
            Accessible.role: Accessible.Button
            Accessible.name: "Siguiente historia"
            Accessible.onPressAction: if (marco.estado) marco.estado.siguiente()
            // A hold is not a tap: releasing it only lets the clock go on.
            // Judged by the events' own times, as long as the press lasted.
            TapHandler {
                onTapped: (punto) => {
                    if (marco.estado && punto.timeHeld < 0.5)
                        marco.estado.tocar(punto.position.x, marco.width)
                }
                onPressedChanged: {
                    if (!marco.estado)
                        return
                    if (pressed)
                        marco.estado.pulsar()
                    else
                        marco.estado.soltar()
                }
            }
        }

        Column {
            id: columna
            x: Math.round((desliza.width - width) / 2)
            y: Math.max(60, Math.round((desliza.height - implicitHeight) / 2))
            width: Math.min(560, desliza.width - 56)
            spacing: 0
        }
    }

    // The items come in one after another: with n items and d = n + 2,
    // item i's progress is (t − i / d) ÷ (3 / d), eased; it is the item's
    // opacity, and the item rises 28 into place.
    property real _t
    NumberAnimation on _t {
        id: entrada
        from: 0
        to: 1
        duration: Tema.entradaHistoria + Tema.entradaHistoriaPorElemento * columna.children.length
    }
    Component {
        id: subida
        Translate {}
    }
    // One call per child: closures made inside the loop body would capture
    // its block scope, which Qt 6.4's JIT clones on every turn, and the
    // collector crashed reading the stack of such a loop.
    function _animar(h, i, d) {
        const paso = (t) => {
            const p = Math.max(0, Math.min(1, (t - i / d) / (3 / d)))
            return 1 - Math.pow(1 - p, 3)
        }
        h.opacity = Qt.binding(() => paso(marco._t))
        const sube = subida.createObject(h, { y: Qt.binding(() => 28 * (1 - paso(marco._t))) })
        h.transform = [sube]
    }
    Component.onCompleted: {
        const hijos = columna.children
        for (let i = 0; i < hijos.length; ++i)
            _animar(hijos[i], i, hijos.length + 2)
    }
}
