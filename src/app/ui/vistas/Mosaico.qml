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

    // The grid is one picture made in C++: one placeholder, one fade and
    // one picture to draw, not four of each.
    Cover {
        anchors.fill: parent
        lado: mosaico.lado
        radio: mosaico.radio
        direccion: !mosaico.enRejilla && mosaico.playlist && mosaico.playlist.image ? mosaico.playlist.image : ""
        partesMosaico: mosaico.enRejilla ? mosaico.playlist.mosaic : []
        icono: "queue_music"
    }
}
