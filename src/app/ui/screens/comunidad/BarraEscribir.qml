import QtQuick
import Brisalumen

// The compose bar under the messages: signed out, a button to sign in;
// signed in, the user's picture, the field and the send button.
Rectangle {
    id: barra
    property bool conSesion: false
    property bool enviando: false
    signal enviar(var campo)
    signal iniciarSesion()

    readonly property var _user: { Menus.revisionSesion; try { return conSesion ? Session.user : null } catch (e) { return null } }
    readonly property string _nombre: _user ? _user.displayName : ""

    implicitHeight: (conSesion ? fila.implicitHeight : entrar.implicitHeight) + 20
    color: Tema.panelOscuro

    Rectangle {
        width: parent.width
        height: 1
        color: Tema.bordeBarraEscribir
    }

    BotonContorno {
        id: entrar
        visible: !barra.conSesion
        anchors.centerIn: parent
        text: "Inicia sesión para escribir"
        onClicked: barra.iniciarSesion()
    }

    Item {
        id: fila
        visible: barra.conSesion
        x: 12
        y: 10
        width: parent.width - 24
        implicitHeight: Math.max(campo.implicitHeight, 44)
        height: implicitHeight

        Avatar {
            id: avatar
            lado: 36
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Tema.espacio3xs
            direccion: barra._user && barra._user.avatar ? barra._user.avatar : ""
            inicial: LogicaChat.inicial(barra._nombre)
        }
        CampoMensaje {
            id: campo
            anchors.left: avatar.right
            anchors.leftMargin: Tema.espacioS
            anchors.right: botonEnviar.left
            anchors.rightMargin: Tema.espacioS
            anchors.bottom: parent.bottom
            limite: barra._user ? LogicaChat.limiteTexto(barra._user.role) : LogicaChat.limiteTexto("")
            onEnviar: barra.enviar(campo)
        }
        BotonIcono {
            id: botonEnviar
            objectName: "botonEnviar"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            lado: 44
            icono: barra.enviando ? "" : "send"
            sugerencia: "Enviar"
            enabled: !barra.enviando
            colorFondo: Tema.acento
            colorIcono: Tema.sobreAcento
            Accessible.name: "Enviar mensaje"
            onClicked: barra.enviar(campo)
            MarcaProgreso {
                anchors.centerIn: parent
                visible: barra.enviando
                lado: 20
                grosor: 2
                color: Tema.sobreAcento
            }
        }
    }
}
