import QtQuick
import Brisalumen

// "Seguir" / "Siguiendo": flips at once, then takes the service's answer;
// a failure puts it back.
BotonContorno {
    id: boton
    property var playlist: null
    property var alCambiar: null
    property bool _sigo: playlist ? playlist.isFollowing : false
    text: _sigo ? "Siguiendo" : "Seguir"
    colorContorno: _sigo ? Tema.acento : Tema.contornoApagado
    onClicked: {
        _sigo = !_sigo
        CargasColeccion.seguirPlaylist(playlist.id).then((r) => {
            if (!boton)
                return
            if (!r.ok) {
                boton._sigo = !boton._sigo
                Avisos.aviso(r.mensaje)
                return
            }
            boton._sigo = r.valor
            if (boton.alCambiar)
                boton.alCambiar()
        })
    }
}
