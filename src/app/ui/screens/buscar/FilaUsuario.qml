import QtQuick
import QtQuick.Templates as T
import Brisalumen

// A user found by the search: picture, name with the staff badge, the
// user name and a chevron; tapping opens the profile.
T.ItemDelegate {
    id: fila
    required property var perfil

    implicitHeight: 64
    leftPadding: Tema.espacioXs
    rightPadding: Tema.espacioXs
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: "Ver el perfil de " + perfil.displayName + " (@" + perfil.username + ")"
    Accessible.onPressAction: fila.clicked()
    // Enter opens it as Space and a click do.
    Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) fila.clicked() }
    Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) fila.clicked() }

    onClicked: Pantallas.abrirPerfil(perfil.username)

    background: Rectangle {
        radius: 8
        color: fila.down ? Tema.capaPresion : (fila.hovered || fila.visualFocus) ? Tema.capaHover : "transparent"
        Behavior on color { ColorAnimation { duration: Tema.duracionEstado } }
        AnilloFoco { anchors.margins: 0; radio: parent.radius; activo: fila.visualFocus }
    }

    contentItem: Item {
        Avatar {
            id: avatar
            anchors.verticalCenter: parent.verticalCenter
            perfil: fila.perfil
            lado: 46
        }
        Column {
            anchors.left: avatar.right
            anchors.leftMargin: Tema.espacioM
            anchors.right: chevron.left
            anchors.rightMargin: Tema.espacioXs
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacio4xs
            Row {
                width: parent.width
                spacing: Tema.espacio2xs
                Texto {
                    width: Math.min(implicitWidth, parent.width - rol.width - parent.spacing)
                    anchors.verticalCenter: parent.verticalCenter
                    text: fila.perfil.displayName
                    font: Tema.tituloPequeno
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
                EtiquetaRol {
                    id: rol
                    anchors.verticalCenter: parent.verticalCenter
                    rol: fila.perfil.role
                }
            }
            Texto {
                width: parent.width
                text: "@" + fila.perfil.username
                font: Tema.cuerpoMediano
                color: Tema.textoApagado
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        Icono {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            nombre: "chevron_right"
            color: Tema.textoApagado
        }
    }
}
