import QtQuick
import Brisalumen

// One section of the settings: a small, spaced heading in the accent, then
// its rows.
Column {
    id: seccion
    property string titulo: ""
    default property alias filas: cuerpo.data

    width: parent ? parent.width : 0
    topPadding: 20
    spacing: 4

    Texto {
        x: 16
        encabezado: true
        text: seccion.titulo
        font.family: Tema.fuente
        font.pixelSize: Tema.tamanoPequeno
        font.weight: 800
        font.letterSpacing: 1.4
        font.capitalization: Font.AllUppercase
        color: Tema.acento
        bottomPadding: 4
    }
    Column {
        id: cuerpo
        width: parent.width
    }
}
