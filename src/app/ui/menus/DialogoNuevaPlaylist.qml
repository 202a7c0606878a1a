import QtQuick
import Brisalumen

// "Nueva playlist": a name and whether it is public.
Dialogo {
    id: dialogo
    // Once: confirmed (name untrimmed, public flag), or cancelled.
    signal terminado(bool confirmado, string nombre, bool publica)
    property bool _dado: false

    function _terminar(confirmado) {
        if (_dado)
            return
        _dado = true
        terminado(confirmado, campo.text, publica.checked)
        close()
    }

    title: "Nueva playlist"
    implicitWidth: 400
    onOpened: campo.forceActiveFocus()

    contentItem: Column {
        spacing: Tema.espacioM
        CampoTexto {
            id: campo
            objectName: "campoNombrePlaylist"
            width: parent.width
            placeholderText: "Nombre de la playlist"
            maximumLength: 150
            onAccepted: dialogo._terminar(true)
        }
        Item {
            width: parent.width
            height: Math.max(textos.implicitHeight, publica.implicitHeight)
            Column {
                id: textos
                width: parent.width - publica.width - 12
                anchors.verticalCenter: parent.verticalCenter
                // The switch reads both lines as its name and description.
                Text { textFormat: Text.PlainText; text: "Pública"; color: Tema.texto; font: Tema.cuerpoGrande; Accessible.ignored: true }
                Text {
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                    width: parent.width
                    text: "Cualquiera podrá verla y seguirla"
                    color: Tema.textoApagado
                    font: Tema.cuerpoPequeno
                    wrapMode: Text.Wrap
                }
            }
            Interruptor {
                id: publica
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                checked: true
                sugerencia: "Pública"
                Accessible.description: "Cualquiera podrá verla y seguirla"
            }
        }
    }
    botones: [
        BotonTexto { text: "Cancelar"; onClicked: dialogo._terminar(false) },
        BotonRelleno { objectName: "botonCrearPlaylist"; text: "Crear"; onClicked: dialogo._terminar(true) }
    ]
    onClosed: {
        _terminar(false)
        destroy()
    }
}
