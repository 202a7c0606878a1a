import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The writing area of a thread: the reply line while a comment is being
// answered, the field and the round send button, busy while a send runs.
Column {
    id: escritura
    required property RedaccionComentario redaccion
    readonly property alias campo: campo
    signal enviar()

    spacing: Tema.espacioXs

    Item {
        objectName: "lineaRespuesta"
        visible: escritura.redaccion.respondiendo
        width: parent.width
        height: visible ? 36 : 0
        Icono {
            id: iconoRespuesta
            nombre: "reply"
            lado: 18
            color: Tema.textoApagado
            anchors.verticalCenter: parent.verticalCenter
        }
        Texto {
            anchors.left: iconoRespuesta.right
            anchors.leftMargin: Tema.espacioXs
            anchors.right: cerrar.left
            anchors.rightMargin: Tema.espacioXs
            anchors.verticalCenter: parent.verticalCenter
            text: "Respondiendo a " + escritura.redaccion.autorRespondido
            color: Tema.textoSecundario
            font: Tema.cuerpoMediano
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        BotonIcono {
            id: cerrar
            objectName: "botonDejarDeResponder"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icono: "close"
            lado: 32
            sugerencia: "Dejar de responder a " + escritura.redaccion.autorRespondido
            onClicked: escritura.redaccion.dejarDeResponder()
        }
    }

    Item {
        width: parent.width
        height: Math.max(campo.height, envio.height)

        CampoComentario {
            id: campo
            anchors.left: parent.left
            anchors.right: envio.left
            anchors.rightMargin: Tema.espacioXs
            anchors.bottom: parent.bottom
            height: implicitHeight
            pista: { Menus.revisionSesion; return LogicaComentarios.pista(Menus.conSesion()) }
            // What is being sent stays as it is until the answer says.
            soloLectura: escritura.redaccion.enviando
            onEnviar: escritura.enviar()
        }

        T.AbstractButton {
            id: envio
            objectName: "botonEnviarComentario"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: Tema.ladoBotonEnviar
            height: Tema.ladoBotonEnviar
            enabled: !escritura.redaccion.enviando
            focusPolicy: Qt.StrongFocus
            activeFocusOnTab: true
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: LogicaComentarios.nombreEnviar(escritura.redaccion.respondiendo, escritura.redaccion.autorRespondido)
            Accessible.onPressAction: envio.clicked()
            Keys.onReturnPressed: envio.clicked()
            Keys.onEnterPressed: envio.clicked()
            onClicked: escritura.enviar()

            background: Rectangle {
                radius: width / 2
                color: envio.pressed ? Qt.darker(Tema.acento, 1.12) : envio.hovered ? Qt.lighter(Tema.acento, 1.08) : Tema.acento
                opacity: envio.enabled ? 1 : 0.6
                AnilloFoco { radio: width / 2; activo: envio.visualFocus }
            }
            contentItem: Item {
                Icono {
                    anchors.centerIn: parent
                    visible: !escritura.redaccion.enviando
                    nombre: "send"
                    lado: 20
                    color: Tema.sobreAcento
                }
                Cargador {
                    anchors.centerIn: parent
                    active: escritura.redaccion.enviando
                    sourceComponent: MarcaProgreso {
                        objectName: "progresoEnvio"
                        lado: 20
                        grosor: 2
                        color: Tema.sobreAcento
                    }
                }
            }
        }
    }
}
