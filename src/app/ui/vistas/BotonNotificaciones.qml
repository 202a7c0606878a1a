import QtQuick
import Brisalumen

// The bell with the number of unread notifications.
BotonIcono {
    id: campana
    property int sinLeer: 0
    property var alPulsar: function() { Pantallas.abrirNotificaciones() }

    readonly property string insignia: LogicaVistas.textoInsignia(sinLeer)

    icono: sinLeer >= 1 ? "notifications_active" : "notifications_none"
    sugerencia: "Notificaciones"
    Accessible.name: sinLeer >= 1 ? "Notificaciones, " + sinLeer + " sin leer" : "Notificaciones"
    onClicked: if (alPulsar) alPulsar.call(null)

    Rectangle {
        visible: campana.insignia !== ""
        // The 2-pixel ring in the page colour eats into the disc: 18 pixels
        // leave room for "9+".
        z: 1 // else the bell icon is drawn over the number
        x: parent.width - width + 1
        y: 1
        height: 18
        width: Math.max(18, Math.ceil(numero.implicitWidth) + 10)
        radius: 9
        color: Tema.acento
        border.width: 2
        border.color: Tema.fondo
        Text {
            textFormat: Text.PlainText
            id: numero
            Accessible.ignored: true // said in the bell's name
            anchors.centerIn: parent
            text: campana.insignia
            color: Tema.sobreAcento
            font.family: Tema.fuente
            font.pixelSize: Tema.tamanoMinimo
            font.weight: Font.ExtraBold
        }
    }
}
