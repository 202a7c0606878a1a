pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A playlist's picture: its own cover, or a 2 × 2 grid of the first four
// mosaic pictures when it has none and at least four.
Item {
    id: mosaico
    required property var playlist
    property real lado: 48
    property real radio: Tema.radioPortada

    readonly property bool enRejilla: !!playlist && !playlist.cover
                                      && !!playlist.mosaic && playlist.mosaic.length >= 4

    implicitWidth: lado
    implicitHeight: lado

    Cover {
        visible: !mosaico.enRejilla
        anchors.fill: parent
        lado: mosaico.lado
        radio: mosaico.radio
        direccion: mosaico.playlist && mosaico.playlist.image ? mosaico.playlist.image : ""
        icono: "queue_music"
    }

    // Each cell rounds its outer corner itself: no layer over the grid.
    Grid {
        visible: mosaico.enRejilla
        columns: 2
        Repeater {
            model: mosaico.enRejilla ? 4 : 0
            Cover {
                required property int index
                lado: mosaico.lado / 2
                width: lado
                height: lado
                radio: mosaico.radio
                redondoArribaIzquierda: index === 0
                redondoArribaDerecha: index === 1
                redondoAbajoIzquierda: index === 2
                redondoAbajoDerecha: index === 3
                // Its binding runs once more as the playlist goes, before the
                // model empties.
                direccion: mosaico.enRejilla ? mosaico.playlist.mosaic[index] : ""
            }
        }
    }
}
