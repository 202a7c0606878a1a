import QtQuick
import Brisalumen

// A square cover of a colour's gradient with a text at its bottom-left.
Item {
    id: portada
    property string texto: ""
    property color color: Tema.tinteSinColor
    property real lado: 200
    width: lado
    height: lado
    FondoDiagonal {
        anchors.fill: parent
        radio: 8
        colores: [portada.color, LogicaColecciones.haciaFondo(portada.color, 0.6)]
    }
    Text {
        textFormat: Text.PlainText
        x: 18
        width: parent.width - 36
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Tema.espacio2xl
        text: portada.texto
        color: Tema.sobreAcento
        wrapMode: Text.Wrap
        lineHeight: 1.05
        font.family: Tema.fuente
        font.weight: Font.Black
        font.pixelSize: Math.round(portada.lado * 0.14)
    }
}
