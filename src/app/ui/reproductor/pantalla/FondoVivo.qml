pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Brisalumen

// The player's background: the current cover stretched over the page,
// strongly blurred, turning and breathing slowly on a 24-second cycle. A
// new song's background fades in over the last one. The blur is made once
// per cover; each step of the motion only moves one picture.
Item {
    id: fondo
    clip: true

    readonly property var cancion: { MusicHandler.indice; return MusicHandler.actual }
    readonly property string _clave: cancion ? MusicHandler.indice + "-" + cancion.id : ""

    CicloFondo {
        id: ciclo
        periodo: Tema.cicloFondoVivo
        intervalo: Tema.pasoFondoVivo
        // Nobody sees a minimized or hidden window move.
        activo: fondo.visible && fondo.Window.window !== null
                && fondo.Window.visibility !== Window.Minimized && fondo.Window.visibility !== Window.Hidden
    }

    // One layer per song, the newest on top; the ones beneath go once it
    // has faded in.
    ListModel { id: capas }
    property int _siguiente: 0
    property string _claveCapa: ""
    function _nuevaCapa() {
        if (_clave === _claveCapa)
            return
        _claveCapa = _clave
        if (!cancion) {
            capas.clear()
            return
        }
        const c = BL.colorHex(cancion.color)
        capas.append({
            clave: _siguiente++,
            portadaCapa: cancion.cover ? cancion.cover : "",
            archivoCapa: Downloads.rutaPortadaDe(cancion.id),
            tinteCapa: String(c ? c : Tema.tinteSinColor)
        })
    }
    function _quitarDebajo(clave) {
        while (capas.count > 0 && capas.get(0).clave !== clave)
            capas.remove(0)
    }
    on_ClaveChanged: _nuevaCapa()
    Component.onCompleted: _nuevaCapa()

    Item {
        id: movil
        anchors.fill: parent
        transform: [
            Scale {
                origin.x: movil.width / 2
                origin.y: movil.height / 2
                xScale: ciclo.escala
                yScale: ciclo.escala
            },
            Rotation {
                origin.x: movil.width / 2
                origin.y: movil.height / 2
                angle: ciclo.giro
            },
            Translate {
                x: ciclo.dx
                y: ciclo.dy
            }
        ]

        Repeater {
            model: capas
            delegate: PortadaDifuminada {
                id: capa
                required property int clave
                required property string portadaCapa
                required property string archivoCapa
                required property string tinteCapa
                required property int index
                anchors.fill: parent
                direccion: portadaCapa
                archivo: archivoCapa
                tinte: tinteCapa
                sigma: Tema.sigmaFondoVivo
                opacity: 0
                // The first background shows at once; a later one fades in.
                readonly property bool _fundir: index > 0
                onListaChanged: if (lista) entrada.start()
                Component.onCompleted: if (lista) entrada.start()
                NumberAnimation {
                    id: entrada
                    target: capa
                    property: "opacity"
                    to: 1
                    duration: capa._fundir ? Tema.fundidoFondoVivo : 0
                    easing.type: Easing.InOutQuad
                    onFinished: fondo._quitarDebajo(capa.clave)
                }
            }
        }
    }
}
