import QtQuick
import Brisalumen

// One entry of the side bar's library list: a 40-pixel picture, and when the
// bar is expanded its title and subtitle.
Item {
    id: item
    property string titulo: ""
    property string subtitulo: ""
    property bool compacta: false
    default property alias imagen: hueco.data
    signal elegido()

    height: 56
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: item.subtitulo !== "" ? item.titulo + " · " + item.subtitulo : item.titulo
    Accessible.onPressAction: elegido()
    Keys.onSpacePressed: elegido()
    Keys.onReturnPressed: elegido()
    Keys.onEnterPressed: elegido()

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Tema.espacioXs
        anchors.rightMargin: Tema.espacioXs
        radius: Tema.radioFila
        color: zona.pressed ? Tema.capaPresion
             : (zona.containsMouse || item.activeFocus) ? Tema.capaHover : "transparent"
        border.width: item.activeFocus ? 2 : 0
        border.color: Tema.texto
        Behavior on color { ColorAnimation { duration: Tema.duracionEstado } }
    }

    Item {
        id: hueco
        x: 16
        width: 40
        height: 40
        anchors.verticalCenter: parent.verticalCenter
    }

    Column {
        x: 64
        width: parent.width - x - 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: Tema.espacio4xs
        opacity: item.compacta ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Tema.duracionCorta } }
        Text {
            id: textoTitulo
            textFormat: Text.PlainText
            width: parent.width
            text: item.titulo
            elide: Text.ElideRight
            // A long title gives up a little size before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            font.family: Tema.fuente
            font.pixelSize: Tema.tamanoNormal
            font.weight: Font.DemiBold
            color: Tema.texto
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: text !== ""
            text: item.subtitulo
            elide: Text.ElideRight
            font.family: Tema.fuente
            font.pixelSize: Tema.tamanoSecundario
            color: Tema.textoApagado
        }
    }

    MouseArea {
        id: zona
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: item.elegido()
    }

    Sugerencia {
        texto: item.Accessible.name
        // Compact, or with the title cut: the whole title on hover.
        visible: (item.compacta || textoTitulo.truncated) && zona.containsMouse
        delay: Tema.retardoSugerenciaLateral
        x: item.compacta ? item.width - 4 : 68
        y: item.compacta ? (item.height - implicitHeight) / 2 : item.height - 4
    }
}
