import QtQuick
import Brisalumen

// The cover of a song: its picture, its downloaded cover file when there is
// one, and its colour as the placeholder's tint.
Cover {
    required property var cancion
    // The local cover file of a downloaded song ("" when none).
    property string archivoLocal: { Downloads.revision; return cancion ? Downloads.rutaPortadaDe(cancion.id) : "" }

    direccion: cancion && cancion.cover ? cancion.cover : ""
    archivo: archivoLocal
    tinte: {
        const c = cancion ? BL.colorHex(cancion.color) : null
        return c ? c : "transparent"
    }
}
