import QtQuick
import Brisalumen

// The song menu's header in its sheet form: cover, title and a line of the
// subtitle and the duration.
Item {
    id: cabecera
    property var cancion: null
    implicitHeight: 76

    CoverCancion {
        id: portada
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        cancion: cabecera.cancion
        lado: 52
    }
    Column {
        anchors.left: portada.right
        anchors.leftMargin: Tema.espacioL
        anchors.right: parent.right
        anchors.rightMargin: Tema.espacio3xl
        anchors.verticalCenter: parent.verticalCenter
        spacing: Tema.espacio4xs
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: cabecera.cancion ? cabecera.cancion.title : ""
            color: Tema.texto
            font: Tema.tituloMediano
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: cabecera.cancion ? AccionesCancion.lineaCabecera(cabecera.cancion) : ""
            visible: text !== ""
            color: Tema.textoApagado
            font: Tema.cuerpoPequeno
            elide: Text.ElideRight
        }
    }
}
