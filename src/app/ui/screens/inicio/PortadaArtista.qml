import QtQuick
import Brisalumen

// A followed artist's round picture: a gradient of one of five colours and
// the name's first letter.
Rectangle {
    id: portada
    property string nombre: ""
    readonly property color _color: LogicaInicio.colorArtista(nombre)
    width: 120
    height: 120
    radius: 60
    color: "transparent"
    FondoDiagonal {
        anchors.fill: parent
        radio: 60
        colores: [portada._color, LogicaColecciones.haciaFondo(portada._color, 0.6)]
    }
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: portada.nombre.length > 0 ? portada.nombre.charAt(0).toUpperCase() : "?"
        color: Tema.sobreAcento
        font.family: Tema.fuente
        font.weight: Font.Black
        font.pixelSize: Tema.tamanoInicialArtista
    }
}
