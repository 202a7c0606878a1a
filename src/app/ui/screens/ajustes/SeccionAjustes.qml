import QtQuick
import Brisalumen

// One section of the settings: a small, spaced heading in the accent, then
// its rows.
Column {
    id: seccion
    property string titulo: ""
    default property alias filas: cuerpo.data

    width: parent ? parent.width : 0
    topPadding: Tema.espacio3xl
    spacing: Tema.espacio3xs

    Texto {
        x: 16
        encabezado: true
        text: seccion.titulo
        font.family: Tema.fuente
        font.pixelSize: Tema.tamanoPequeno
        font.weight: Font.ExtraBold
        font.letterSpacing: 1.4
        font.capitalization: Font.AllUppercase
        color: Tema.acento
        bottomPadding: Tema.espacio3xs
    }
    Column {
        id: cuerpo
        width: parent.width
    }
}
