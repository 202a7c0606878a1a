import QtQuick
import Brisalumen
import QtQuick.Controls.Basic

// A round icon button of the frame; its tooltip is also its accessible name.
AbstractButton {
    id: boton
    property string icono: ""
    property string sugerencia: ""
    property real lado: 36
    property real ladoIcono: 22
    property color colorIcono: ColoresMarco.textoSecundario

    implicitWidth: lado
    implicitHeight: lado
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: sugerencia
    ToolTip.visible: hovered && sugerencia !== ""
    ToolTip.delay: 500
    ToolTip.text: sugerencia

    background: Rectangle {
        radius: width / 2
        color: boton.pressed ? ColoresMarco.capaPresion
             : (boton.hovered || boton.visualFocus) ? ColoresMarco.capaHover : "transparent"
        border.width: boton.visualFocus ? 2 : 0
        border.color: ColoresMarco.texto
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    contentItem: Text {
        text: boton.icono
        font.family: ColoresMarco.fuenteIconos
        font.pixelSize: boton.ladoIcono
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: boton.hovered ? ColoresMarco.texto : boton.colorIcono
    }
}
