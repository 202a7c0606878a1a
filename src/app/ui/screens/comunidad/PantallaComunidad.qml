import QtQuick
import Brisalumen

// The community chat, root of the "Comunidad" tab: one room for everybody.
// Anyone reads it, signed-in users write; newer messages come by polling
// while the tab is selected and the program is in the foreground.
Item {
    id: pantalla
    objectName: "pantallaComunidad"

    readonly property bool conSesion: { Menus.revisionSesion; return Menus.conSesion() }
    readonly property alias chat: chat

    // Runs a send from the compose bar; `campo` keeps the text on failure.
    function _enviar(campo) {
        const texto = campo.text
        if (texto.trim() === "" || chat._enviando)
            return
        Menus.exigirSesion(pantalla, "Inicia sesión para escribir en el chat.").then((si) => {
            if (!si || !pantalla)
                return
            Tareas.promesa(chat._enviar(texto)).then((r) => {
                if (!pantalla)
                    return
                if (!r.ok) {
                    Avisos.aviso(pantalla, r.mensaje)
                    return
                }
                if (!r.valor)
                    return
                // What was typed meanwhile stays.
                if (campo.text === texto)
                    campo.text = ""
                lista.alFondo()
            })
        })
    }

    ChatComunidad {
        id: chat
        objectName: "chatComunidad"
        _activa: Application.state === Qt.ApplicationActive
        Component.onCompleted: _cargar()
    }

    Item {
        id: cabecera
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Tema.espacio3xl
        anchors.rightMargin: Tema.espacioM
        height: 60

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacioS
            Texto {
                anchors.verticalCenter: parent.verticalCenter
                encabezado: true
                text: "Comunidad"
                font.family: Tema.fuente
                font.pixelSize: Tema.titularGrande.pixelSize
                font.weight: Font.Black
                font.letterSpacing: Tema.titularGrande.letterSpacing
            }
            EnDirecto {
                anchors.verticalCenter: parent.verticalCenter
                chat: chat
            }
        }
        Cargador {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            active: pantalla.conSesion
            visible: active
            sourceComponent: BotonNotificaciones {
                sinLeer: { Menus.revisionSesion; try { return Session.sinLeer } catch (e) { return 0 } }
                alPulsar: () => Pantallas.abrir("PantallaNotificaciones", {})
            }
        }
    }

    Texto {
        id: lema
        anchors.top: cabecera.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Tema.espacio3xl
        anchors.rightMargin: Tema.espacio3xl
        text: "Chat de toda la comunidad de Brisalumen Music. Sé amable 💙"
        font.pixelSize: Tema.tamanoSecundario
        color: Tema.textoApagado
        wrapMode: Text.Wrap
    }
    Rectangle {
        id: divisor
        anchors.top: lema.bottom
        anchors.topMargin: Tema.espacioM
        width: parent.width
        height: 1
        color: Tema.divisor
    }

    ListaChat {
        id: lista
        anchors.top: divisor.bottom
        anchors.bottom: barra.top
        width: parent.width
        chat: chat
    }

    BarraEscribir {
        id: barra
        anchors.bottom: parent.bottom
        width: parent.width
        conSesion: pantalla.conSesion
        enviando: chat._enviando
        onEnviar: (campo) => pantalla._enviar(campo)
        onIniciarSesion: Menus.exigirSesion(pantalla, "Inicia sesión para escribir en el chat.")
    }
}
