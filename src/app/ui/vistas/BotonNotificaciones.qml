import QtQuick
import Brisalumen

// The bell with the number of unread notifications.
BotonIcono {
    id: campana
    property int sinLeer: 0
    property var alPulsar: function() {
        const v = AppNav.vista("PantallaNotificaciones")
        if (v.toString() !== "")
            AppNav.abrir(v, {})
    }

    readonly property string insignia: LogicaVistas.textoInsignia(sinLeer)

    icono: sinLeer >= 1 ? "notifications_active" : "notifications_none"
    sugerencia: "Notificaciones"
    onClicked: if (alPulsar) alPulsar()

    Rectangle {
        visible: campana.insignia !== ""
        x: parent.width - width - 3
        y: 3
        height: 16
        width: Math.max(16, numero.implicitWidth + 8)
        radius: 8
        color: Tema.acento
        border.width: 2
        border.color: Tema.fondo
        Text {
            id: numero
            anchors.centerIn: parent
            text: campana.insignia
            color: "white"
            font.family: Tema.fuente
            font.pixelSize: 10
            font.weight: 800
        }
    }
}
