import QtQuick
import Brisalumen

// "Tu resumen": the way into the listening summary.
Rectangle {
    id: banner
    implicitHeight: 84
    implicitWidth: 300
    radius: 14
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#B44DFF" }
        GradientStop { position: 1; color: "#FF3D5A" }
    }
    Column {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 40
        Text { textFormat: Text.PlainText; text: "Tu resumen"; color: "white"; font: Tema.tituloGrande }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: "Tus minutos, tu canción número 1 y tu racha, en historias"
            color: "#E6FFFFFF"
            font: Tema.cuerpoMediano
            elide: Text.ElideRight
        }
    }
    TapHandler { onTapped: Pantallas._abrir("PantallaResumen", {}) }
}
