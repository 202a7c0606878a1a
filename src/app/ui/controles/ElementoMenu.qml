import QtQuick
import QtQuick.Templates as T

// One entry of MenuEmergente: an optional leading icon and the label.
// `peligro` draws it in the accent for destructive entries.
T.MenuItem {
    id: elemento
    property string icono: ""
    property bool peligro: false
    // The icon's own colour, when the entry has one (undefined: grey).
    property var colorIcono: undefined

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Tema.altoElementoMenu
    leftPadding: Tema.espacioL
    rightPadding: Tema.espacio2xl
    spacing: Tema.espacioL
    hoverEnabled: true
    font: Tema.cuerpoMediano

    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checkable && checked
    // A screen reader's press does what a click does.
    Accessible.onPressAction: if (enabled) { if (checkable) toggle(); triggered(); clicked() }

    readonly property color _tinta: !enabled ? Tema.textoTenue : peligro ? Tema.acento : Tema.texto

    contentItem: Row {
        spacing: elemento.spacing
        Icono {
            visible: elemento.icono !== ""
            nombre: elemento.icono
            lado: 20
            color: elemento.peligro ? Tema.acento
                   : !elemento.enabled ? Tema.textoTenue
                   : elemento.colorIcono !== undefined ? elemento.colorIcono : Tema.textoSecundario
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            textFormat: Text.PlainText
            text: elemento.text
            font: elemento.font
            color: elemento._tinta
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    indicator: Icono {
        visible: elemento.checkable && elemento.checked
        nombre: "check"
        lado: 18
        color: Tema.acento
        x: elemento.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
    }

    background: Rectangle {
        implicitWidth: 200
        x: 4
        width: elemento.width - 8
        radius: Tema.radioFila
        color: elemento.down ? Tema.capaPresion
               : (elemento.highlighted || elemento.hovered) ? Tema.capaHover : "transparent"
        Behavior on color { ColorAnimation { duration: Tema.duracionEstado } }
        AnilloFoco { radio: parent.radius; activo: elemento.visualFocus; anchors.margins: 0 }
    }
}
