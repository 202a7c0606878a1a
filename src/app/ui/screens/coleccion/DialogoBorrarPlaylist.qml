import QtQuick
import Brisalumen

// "¿Borrar la playlist?"
Dialogo {
    id: dialogo
    property string titulo: ""
    signal confirmado()
    title: "¿Borrar la playlist?"
    contentItem: Text {
        textFormat: Text.PlainText
        text: "«" + dialogo.titulo + "» se borrará para siempre."
        wrapMode: Text.Wrap
        color: Tema.textoSecundario
        font: Tema.cuerpoMediano
    }
    botones: [
        BotonTexto { text: "Cancelar"; onClicked: dialogo.close() },
        BotonRelleno { text: "Borrar"; onClicked: { dialogo.close(); dialogo.confirmado() } }
    ]
    onClosed: destroy()
}
