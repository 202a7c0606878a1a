import QtQuick
import Brisalumen

// Follows an artist on this device; no account is needed.
BotonContorno {
    id: boton
    property string nombre: ""
    readonly property bool _sigo: { Preferencias.artistas; return Preferencias.sigueA(nombre) }
    icono: _sigo ? "check" : "person_add"
    text: _sigo ? "Siguiendo" : "Seguir"
    colorAcento: _sigo ? "#FF3D5A" : "#5F677A"
    onClicked: {
        const ahora = Preferencias.alternarArtista(nombre)
        Avisos.aviso(ahora ? nombre + " está ahora en tu biblioteca" : "Has dejado de seguir a " + nombre)
    }
}
