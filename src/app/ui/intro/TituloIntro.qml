import QtQuick
import Brisalumen

// "Brisalumen" over "MUSIC" in the brand gradient; rises into place while the
// letters of "MUSIC" spread.
Column {
    id: titulo
    property real m: 600
    property real avance: 0

    opacity: avance
    transform: Translate { y: (1 - titulo.avance) * 24 }
    spacing: 0

    Text {
        textFormat: Text.PlainText
        id: marca
        objectName: "tituloMarca"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: font.letterSpacing / 2
        text: "Brisalumen"
        color: Tema.texto
        font.family: Tema.fuente
        font.pixelSize: Math.round(Math.max(28, Math.min(44, 0.085 * titulo.m)))
        font.weight: Font.Black
        font.letterSpacing: -0.5
    }
    TextoDegradado {
        id: musica
        readonly property real espaciado: 2 + 10 * titulo.avance
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: espaciado / 2
        // Invisible until the title rises: nothing to paint for the first frame.
        visible: titulo.avance > 0
        text: "MUSIC"
        font.family: Tema.fuente
        font.pixelSize: Math.round(Math.max(16, Math.min(26, 0.05 * titulo.m)))
        font.weight: Font.Black
        font.letterSpacing: musica.espaciado
        colorInicio: Tema.acento
        colorMedio: Tema.violeta
        posicionMedio: 0.52
        colorFin: Tema.secundario
        // A painted picture: a reader needs its words given.
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
