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

    // When one of them cannot be had, the grid is four covers of its own,
    // each with its picture or its placeholder.
    readonly property bool porPartes: enRejilla && unico.fallida

    // The grid is one picture made in C++: one placeholder, one fade and
    // one picture to draw, not four of each.
    Cover {
        id: unico
        anchors.fill: parent
        visible: !mosaico.porPartes
        lado: mosaico.lado
        radio: mosaico.radio
        direccion: !mosaico.enRejilla && mosaico.playlist && mosaico.playlist.image ? mosaico.playlist.image : ""
        partesMosaico: mosaico.enRejilla ? mosaico.playlist.mosaic : []
        icono: "queue_music"
    }

    // Each cell rounds its outer corner itself: no layer over the grid.
    Grid {
        visible: mosaico.porPartes
        columns: 2
        Repeater {
            model: mosaico.porPartes ? 4 : 0
            Cover {
                required property int index
                objectName: "parteMosaico"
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
                direccion: mosaico.porPartes ? mosaico.playlist.mosaic[index] : ""
            }
        }
    }
}
