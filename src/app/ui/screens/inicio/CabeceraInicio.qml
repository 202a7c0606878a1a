pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The greeting row: avatar, greeting, bell and settings.
Item {
    id: cabecera
    property bool conSesion: false
    readonly property var _user: Session.user
    readonly property string _nombre: _user ? _user.displayName : ""
    readonly property bool _unaLinea: !conSesion || (Window.window ? Window.window.width >= Tema.anchoSaludoUnaLinea : true)
    readonly property string _saludo: LogicaInicio._saludo()

    implicitHeight: 56

    Row {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: Tema.espacioM
        Cargador {
            active: cabecera.conSesion && !!cabecera._user
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Avatar {
                lado: 38
                direccion: cabecera._user && cabecera._user.avatar ? cabecera._user.avatar : ""
                inicial: cabecera._nombre.length > 0 ? cabecera._nombre.charAt(0).toUpperCase() : "?"
                AreaPulsable {
                    anchors.fill: parent
                    radio: width / 2
                    nombre: "Ver tu perfil"
                    onClicked: Pantallas.abrirPerfil(cabecera._user.username)
                }
            }
        }
        Texto {
            encabezado: true
            objectName: "saludo"
            anchors.verticalCenter: parent.verticalCenter
            visible: cabecera._unaLinea
            text: cabecera._saludo + (cabecera.conSesion && cabecera._nombre !== "" ? ", " + cabecera._nombre : "")
            color: Tema.texto
            font: Tema.titularPequeno
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            visible: !cabecera._unaLinea
            Texto { text: cabecera._saludo; color: Tema.textoApagado; font: Tema.cuerpoMediano }
            Texto { encabezado: true; text: cabecera._nombre; color: Tema.texto; font: Tema.titularPequeno }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Tema.espacioM
        anchors.verticalCenter: parent.verticalCenter
        Cargador {
            active: cabecera.conSesion
            visible: active
            sourceComponent: BotonNotificaciones {
                sinLeer: Session.sinLeer
            }
        }
        BotonIcono {
            icono: "settings"
            sugerencia: "Ajustes"
            onClicked: Pantallas.abrir("PantallaAjustes", {})
        }
    }
}
