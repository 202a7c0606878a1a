import QtQuick
import Brisalumen

// A square cover of a colour's gradient with a text at its bottom-left.
Rectangle {
    id: portada
    property string texto: ""
    property color color: "#4D7CFF"
    property real lado: 200
    width: lado
    height: lado
    radius: 8
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: portada.color }
        GradientStop { position: 1; color: LogicaColecciones.haciaFondo(portada.color, 0.6) }
    }
    Text {
        x: 18
        width: parent.width - 36
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        text: portada.texto
        color: "white"
        wrapMode: Text.Wrap
        lineHeight: 1.05
        font.family: Tema.fuente
        font.weight: Font.Black
        font.pixelSize: portada.lado * 0.14
    }
}
