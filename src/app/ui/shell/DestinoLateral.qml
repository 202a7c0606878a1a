import QtQuick
import Brisalumen

// One tab destination of the side bar: icon, label when expanded, and the
// accent bar of the selected tab.
Item {
    id: destino
    property string etiqueta: ""
    property string icono: ""
    property string iconoSeleccionado: icono
    property bool seleccionado: false
    property bool compacta: false
    signal elegido()

    height: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: etiqueta
    Accessible.onPressAction: elegido()
    Keys.onSpacePressed: elegido()
    Keys.onReturnPressed: elegido()
    Keys.onEnterPressed: elegido()

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Tema.espacioS
        anchors.rightMargin: Tema.espacioS
        radius: 10
        color: zona.pressed ? Tema.capaPresion
             : (zona.containsMouse || destino.activeFocus) ? Tema.capaHover
             : destino.seleccionado ? Tema.capaSeleccion : "transparent"
        border.width: destino.activeFocus ? 2 : 0
        border.color: Tema.texto
        Behavior on color { ColorAnimation { duration: Tema.duracionEstado } }
    }

    Rectangle {
        id: marca
        x: 0
        width: 3
        radius: 1.5
        anchors.verticalCenter: parent.verticalCenter
        height: destino.seleccionado ? 22 : 0
        color: Tema.acento
        Behavior on height { NumberAnimation { duration: Tema.duracionCrecer; easing.type: Tema.curvaSalida } }
    }

    Text {
        textFormat: Text.PlainText
        id: simbolo
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        text: destino.seleccionado ? destino.iconoSeleccionado : destino.icono
        font.family: Tema.fuenteIconos
        font.pixelSize: Tema.ladoIcono
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: destino.seleccionado ? Tema.texto : Tema.textoApagado
        Behavior on color { ColorAnimation { duration: Tema.duracionCorta } }
    }

    Text {
        textFormat: Text.PlainText
        x: 64
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 16
        text: destino.etiqueta
        elide: Text.ElideRight
        opacity: destino.compacta ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Tema.duracionCorta } }
        font.family: Tema.fuente
        font.pixelSize: Tema.tamanoFila
        font.weight: destino.seleccionado ? Font.Bold : Font.Medium
        color: destino.seleccionado ? Tema.texto : Tema.textoApagado
    }

    MouseArea {
        id: zona
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: destino.elegido()
    }

    Sugerencia {
        texto: destino.etiqueta
        visible: destino.compacta && zona.containsMouse
        delay: Tema.retardoSugerenciaLateral
        x: destino.width - 4
        y: (destino.height - implicitHeight) / 2
    }
}
