import QtQuick
import Brisalumen

// "Tu resumen": the way into the listening summary.
Rectangle {
    id: banner
    implicitHeight: 84
    implicitWidth: 300
    radius: 14
    function abrir() { Pantallas._abrir("PantallaResumen", {}) }
    // Reached with Tab: Enter and Space do what a click does, as does a
    // screen reader's press.
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: "Tu resumen: tus minutos, tu canción número 1 y tu racha, en historias"
    Accessible.onPressAction: banner.abrir()
    Keys.onReturnPressed: banner.abrir()
    Keys.onEnterPressed: banner.abrir()
    Keys.onSpacePressed: banner.abrir()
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
    TapHandler { onTapped: banner.abrir() }
    AnilloFoco { radio: banner.radius; activo: banner.activeFocus }
}
