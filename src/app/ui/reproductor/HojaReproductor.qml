import QtQuick
import Brisalumen

// The sheets of the player: at most 480 pixels wide, destroyed once closed.
HojaInferior {
    id: hoja
    width: parent ? Math.min(parent.width, 480) : 480
    onClosed: hoja.destroy()
}
