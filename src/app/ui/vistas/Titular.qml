import QtQuick
import Brisalumen

// A section heading, with "Ver todo" at the right when there is more to see.
Item {
    id: titular
    property string titulo: ""
    property var alVerTodo: null

    implicitHeight: Math.max(texto.implicitHeight, verTodo.visible ? verTodo.implicitHeight : 0)
    implicitWidth: texto.implicitWidth + (verTodo.visible ? verTodo.implicitWidth + 12 : 0)

    Text {
        textFormat: Text.PlainText
        id: texto
        anchors.left: parent.left
        anchors.right: verTodo.visible ? verTodo.left : parent.right
        anchors.rightMargin: verTodo.visible ? Tema.espacioM : 0
        anchors.verticalCenter: parent.verticalCenter
        text: titular.titulo
        font.family: Tema.fuente
        font.pixelSize: Tema.tituloGrande.pixelSize
        font.weight: Font.ExtraBold
        font.letterSpacing: -0.3
        color: Tema.texto
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    BotonTexto {
        id: verTodo
        visible: !!titular.alVerTodo
        text: "Ver todo"
        Accessible.name: "Ver todo: " + titular.titulo
        colorAcento: Tema.textoSecundario
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onClicked: titular.alVerTodo.call(null)
    }
}
