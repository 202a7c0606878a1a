import QtQuick
import Brisalumen

// The profile's header: the banner (or the brand gradient when there is
// none or it fails), a shade down to the page, and at its foot the avatar,
// the display name with the role badge and the user name.
Item {
    id: cabecera
    required property var perfil
    readonly property var _user: perfil.user
    readonly property bool conBanner: banner.status === Image.Ready

    implicitHeight: 210

    DegradadoMarca {
        objectName: "degradadoCabecera"
        anchors.fill: parent
        visible: !cabecera.conBanner
    }
    Image {
        id: banner
        objectName: "bannerPerfil"
        anchors.fill: parent
        visible: status === Image.Ready
        source: CacheImagenes.suspendida ? "" : cabecera.perfil.banner
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: Math.round(width * Screen.devicePixelRatio)
        Accessible.ignored: true
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.15) }
            GradientStop { position: 1; color: Tema.fondo }
        }
    }

    Row {
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Tema.espacio3xs
        width: parent.width - 32
        spacing: Tema.espacioXl
        Avatar {
            id: avatar
            perfil: cabecera._user
            lado: LogicaPerfil.ladoAvatar(Window.window ? Window.window.width : 800)
        }
        Column {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Tema.espacioXs
            width: parent.width - avatar.width - parent.spacing
            spacing: Tema.espacio3xs
            Row {
                width: parent.width
                spacing: Tema.espacioXs
                Texto {
                    id: nombre
                    objectName: "nombrePerfil"
                    width: Math.min(implicitWidth, parent.width - rol.width - 8)
                    encabezado: true
                    text: cabecera._user.displayName
                    font.pixelSize: Tema.tamanoNombrePerfil
                    font.weight: Font.Black
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                EtiquetaRol {
                    id: rol
                    anchors.verticalCenter: nombre.verticalCenter
                    rol: cabecera._user.role
                }
            }
            Texto {
                width: parent.width
                text: "@" + cabecera._user.username
                color: Tema.textoSecundario
                font: Tema.cuerpoGrande
                elide: Text.ElideRight
            }
        }
    }
}
