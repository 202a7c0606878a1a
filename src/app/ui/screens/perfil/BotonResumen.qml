import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The own profile's way into the yearly summary, on the brand gradient.
T.AbstractButton {
    id: boton
    property var alPulsar: null
    implicitHeight: 76
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: "Tu resumen. Tus canciones, artistas y minutos del año, en historias"
    onClicked: if (alPulsar) alPulsar.call(null)
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Item {
        DegradadoMarca { anchors.fill: parent; radio: 16 }
        CapaEstado { radio: 16; encima: boton.hovered; presionado: boton.pressed }
        AnilloFoco { radio: 16; activo: boton.visualFocus }
    }
    contentItem: Item {
        Icono {
            id: chispa
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            nombre: "auto_awesome"
            lado: 30
            color: Tema.sobreAcento
        }
        Column {
            anchors.left: chispa.right
            anchors.leftMargin: Tema.espacioL
            anchors.right: chevron.left
            anchors.rightMargin: Tema.espacioXs
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacio4xs
            Texto { text: "Tu resumen"; color: Tema.sobreAcento; font.pixelSize: Tema.tamanoCabecera; font.weight: Font.Black; Accessible.ignored: true }
            Texto {
                width: parent.width
                text: "Tus canciones, artistas y minutos del año, en historias"
                color: Qt.rgba(1, 1, 1, 0.75)
                font: Tema.cuerpoMediano
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        Icono {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioL
            anchors.verticalCenter: parent.verticalCenter
            nombre: "chevron_right"
            lado: 28
            color: Tema.sobreAcento
        }
    }
}
