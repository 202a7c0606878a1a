import QtQuick
import Brisalumen

// The heart of a wide song row: filled red for a favourite, outlined grey
// otherwise.
BotonIcono {
    id: corazon
    property bool favorita: false
    // Toggles the favourite (after the sign-in gate); set by the row.
    property var alAlternar: null

    icono: favorita ? "favorite" : "favorite_border"
    marcado: favorita
    alternable: true
    colorIcono: favorita ? Tema.acento : (hovered || activeFocus ? Tema.texto : Tema.textoApagado)
    sugerencia: favorita ? "Quitar de favoritas" : "Añadir a favoritas"
    lado: 36
    ladoIcono: Tema.ladoIconoPequeno
    onClicked: if (alAlternar) alAlternar.call(null)
}
