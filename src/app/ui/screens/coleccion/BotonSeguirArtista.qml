import QtQuick
import Brisalumen

// Follows an artist on this device; no account is needed.
BotonContorno {
    id: boton
    property string nombre: ""
    // Read from the list itself, so the binding follows its changes.
    readonly property bool _sigo: {
        const buscado = nombre.toLowerCase()
        return Preferencias.artistas.some((a) => a.toLowerCase() === buscado)
    }
    icono: _sigo ? "check" : "person_add"
    text: _sigo ? "Siguiendo" : "Seguir"
    colorContorno: _sigo ? Tema.acento : Tema.contornoApagado
    onClicked: {
        const ahora = Preferencias.alternarArtista(nombre)
        Avisos.aviso(ahora ? nombre + " está ahora en tu biblioteca" : "Has dejado de seguir a " + nombre)
    }
}
