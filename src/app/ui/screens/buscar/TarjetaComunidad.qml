import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The wide card of the idle view that leads to the community playlists.
T.AbstractButton {
    id: tarjeta
    objectName: "tarjetaComunidad"
    implicitHeight: 88
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: "Playlists de la comunidad. Las más seguidas y las más nuevas"
    Accessible.onPressAction: tarjeta.clicked()

    onClicked: Pantallas.abrir("PantallaExplorarPlaylists", {})

    background: Rectangle {
        radius: Tema.radioTarjetaHover
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Tema.violeta }
            GradientStop { position: 1; color: Tema.secundario }
        }
        CapaEstado {
            id: capa
            radio: parent.radius
            encima: tarjeta.hovered
            presionado: tarjeta.pressed
        }
        AnilloFoco { radio: parent.radius; activo: tarjeta.visualFocus }
    }
    onPressed: capa.onda(pressX, pressY)

    contentItem: Item {
        Icono {
            id: icono
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            nombre: "groups"
            lado: 40
            color: Tema.sobreAcento
        }
        Column {
            anchors.left: icono.right
            anchors.leftMargin: Tema.espacioXl
            anchors.right: flecha.left
            anchors.rightMargin: Tema.espacioXs
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacio3xs
            Texto {
                width: parent.width
                text: "Playlists de la comunidad"
                font: Tema.tituloMediano
                color: Tema.sobreAcento
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Texto {
                width: parent.width
                text: "Las más seguidas y las más nuevas"
                font: Tema.cuerpoMediano
                color: Qt.rgba(1, 1, 1, 0.8)
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        Icono {
            id: flecha
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioXl
            anchors.verticalCenter: parent.verticalCenter
            nombre: "chevron_right"
            color: Tema.sobreAcento
        }
    }
}
