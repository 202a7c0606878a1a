import QtQuick
import Brisalumen

// The top bar over a collection: back control (when there is a page to go
// back to) and the title, which fades in once the list is scrolled past
// 260 pixels, over the accent at 35 % on the page background.
Item {
    id: barra
    property string titulo: ""
    property bool pasado: false
    property color color: Tema.tinteSinColor
    readonly property var _pila: AppNav.actual()

    height: 56

    Rectangle {
        anchors.fill: parent
        color: Qt.tint(Tema.fondo, Qt.rgba(barra.color.r, barra.color.g, barra.color.b, 0.35))
        visible: barra.pasado
    }
    BotonIcono {
        id: atras
        objectName: "botonAtras"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: barra._pila !== null && barra._pila.depth > 1
        icono: "arrow_back"
        sugerencia: "Atrás"
        onClicked: if (barra._pila) barra._pila.pop()
    }
    Text {
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: Tema.margenTrasAtras
        anchors.right: parent.right
        anchors.rightMargin: Tema.espacioXl
        anchors.verticalCenter: parent.verticalCenter
        text: barra.titulo
        color: Tema.texto
        font: Tema.tituloGrande
        elide: Text.ElideRight
        maximumLineCount: 1
        opacity: barra.pasado ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Tema.duracionTarjeta } }
    }
}
