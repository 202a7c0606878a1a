import QtQuick
import Brisalumen

// Gives the views inside it the current song's cover colour, `colorPortada`,
// fading to each new colour over 600 ms. Views read it through the
// wrapper's id.
Item {
    id: envoltura

    // The song playing: taken again whenever the queue position moves.
    property var cancion: { MusicHandler.indice; return MusicHandler.actual }
    // The song's own colour, for the time before the cover has answered.
    readonly property var _propio: cancion ? BL.colorHex(cancion.color) : null

    readonly property color colorPortada: _mostrado

    property color _mostrado: calculo.deseado
    Behavior on _mostrado {
        ColorAnimation { duration: Tema.duracionColorPortada; easing.type: Easing.InOutQuad }
    }

    ColorDeCancion {
        id: calculo
        hayCancion: !!envoltura.cancion
        portada: envoltura.cancion && envoltura.cancion.cover ? envoltura.cancion.cover : ""
        colorPropio: envoltura._propio ? envoltura._propio : "transparent"
    }
}
