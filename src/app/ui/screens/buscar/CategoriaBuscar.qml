pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Brisalumen

// A category tile of the idle view: a song type or a work, its title at
// the top left and its cover (or a music note) tilted at the bottom right,
// partly cut off by the tile.
T.AbstractButton {
    id: tile
    // {titulo, color, portada, tipo, obra}
    required property var categoria
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    padding: 0
    Accessible.role: Accessible.Button
    Accessible.name: categoria.titulo
    Accessible.onPressAction: tile.clicked()

    onClicked: {
        if (categoria.tipo !== "")
            Pantallas.abrirTipo(categoria.tipo)
        else
            Pantallas.abrir("PantallaObra", { obra: categoria.obra })
    }

    background: Rectangle {
        radius: 10
        color: tile.categoria.color

        Item {
            anchors.fill: parent
            clip: true
            Cargador {
                active: tile.categoria.portada !== ""
                visible: active
                x: parent.width - 74 * 0.78
                y: parent.height - 74 * 0.78
                sourceComponent: Cover {
                    direccion: tile.categoria.portada
                    lado: 74
                    radio: 6
                    rotation: 0.44 * 180 / Math.PI
                    antialiasing: true
                }
            }
            Icono {
                visible: tile.categoria.portada === ""
                nombre: "music_note"
                lado: 72
                x: parent.width - lado * 0.8
                y: parent.height - lado * 0.85
                rotation: 0.44 * 180 / Math.PI
                color: Qt.rgba(1, 1, 1, 0.22)
            }
            // The picture reaches into the rounded bottom-right corner; the
            // page's own colour rounds it again (a clip is only rectangular).
            Canvas {
                width: 10
                height: 10
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                onPaint: {
                    const c = getContext("2d")
                    c.reset()
                    c.fillStyle = Tema.panelOscuro
                    c.beginPath()
                    c.moveTo(10, 0)
                    c.lineTo(10, 10)
                    c.lineTo(0, 10)
                    c.arc(0, 0, 10, Math.PI / 2, 0, true)
                    c.closePath()
                    c.fill()
                }
            }
        }
        CapaEstado {
            id: capa
            radio: parent.radius
            encima: tile.hovered
            presionado: tile.pressed
        }
        AnilloFoco { radio: parent.radius; activo: tile.visualFocus }
    }
    onPressed: capa.onda(pressX, pressY)

    contentItem: Item {
        Texto {
            x: 12
            y: 10
            width: parent.width - 24
            text: tile.categoria.titulo
            font: Tema.tituloMediano
            color: Tema.sobreAcento
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
