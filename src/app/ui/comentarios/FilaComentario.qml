import QtQuick
import QtQuick.Templates as T
import Brisalumen

// One comment: the author's picture (it opens the profile), name, role
// badge and time, the text exactly as written (never markup), and the
// row's actions. A reply is indented under its comment.
Item {
    id: fila
    required property var comentario
    required property bool respuesta
    // function(comentario), or null when the row cannot be answered.
    property var alResponder: null
    // function(comentario), or null (one's own comment).
    property var alDenunciar: null
    // function(user name)
    property var alAbrirPerfil: null

    readonly property real _sangria: respuesta ? Tema.sangriaRespuesta : 0

    implicitHeight: Math.max(autor.height, cuerpo.y + cuerpo.implicitHeight) + 12

    T.AbstractButton {
        id: autor
        objectName: "avatarComentario"
        x: fila._sangria
        y: 6
        width: Tema.ladoAvatarComentario
        height: Tema.ladoAvatarComentario
        focusPolicy: Qt.StrongFocus
        activeFocusOnTab: true
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: LogicaComentarios.nombrePerfil(fila.comentario)
        Accessible.onPressAction: autor.clicked()
        Keys.onReturnPressed: autor.clicked()
        Keys.onEnterPressed: autor.clicked()
        onClicked: if (fila.alAbrirPerfil) fila.alAbrirPerfil(fila.comentario.user.username)
        contentItem: Avatar {
            perfil: fila.comentario.user
            lado: Tema.ladoAvatarComentario
        }
        background: AnilloFoco { radio: width / 2; activo: autor.visualFocus }
    }

    Column {
        id: cuerpo
        x: autor.x + autor.width + 10
        y: 6
        width: fila.width - x
        spacing: Tema.espacio4xs

        Row {
            width: parent.width
            spacing: Tema.espacio2xs
            Texto {
                id: nombre
                objectName: "nombreComentario"
                text: fila.comentario.user.displayName
                font: Tema.etiquetaGrande
                maximumLineCount: 1
                elide: Text.ElideRight
                width: Math.min(implicitWidth, parent.width - rol.width - hace.width - 12)
                anchors.verticalCenter: parent.verticalCenter
            }
            EtiquetaRol {
                id: rol
                rol: fila.comentario.user.role
                anchors.verticalCenter: parent.verticalCenter
            }
            Texto {
                id: hace
                text: fila.comentario.ago
                color: Tema.textoApagado
                font: Tema.cuerpoPequeno
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        // Selectable, and plain: what others typed shows as typed.
        TextEdit {
            objectName: "textoComentario"
            width: parent.width
            text: fila.comentario.body
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            color: Tema.texto
            selectionColor: Tema.seleccionTexto
            selectedTextColor: Tema.texto
            font: Tema.cuerpoMediano
            Accessible.role: Accessible.StaticText
            Accessible.name: LogicaComentarios.nombreFila(fila.comentario, fila.respuesta)
        }
        Row {
            spacing: Tema.espacio3xs
            visible: fila.alResponder !== null || fila.alDenunciar !== null
            BotonTexto {
                objectName: "botonResponder"
                visible: fila.alResponder !== null
                text: "Responder"
                colorAcento: Tema.textoSecundario
                implicitHeight: 32
                Accessible.name: LogicaComentarios.nombreResponder(fila.comentario)
                onClicked: fila.alResponder.call(null, fila.comentario)
            }
            BotonTexto {
                objectName: "botonDenunciar"
                visible: fila.alDenunciar !== null
                text: "Denunciar"
                colorAcento: Tema.textoApagado
                implicitHeight: 32
                Accessible.name: LogicaComentarios.nombreDenunciar(fila.comentario)
                onClicked: fila.alDenunciar.call(null, fila.comentario)
            }
        }
    }
}
