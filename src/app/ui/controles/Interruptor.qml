import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The Material switch: a 52 × 32 track with a thumb that grows when on.
T.Switch {
    id: interruptor
    property string sugerencia: ""

    implicitWidth: implicitIndicatorWidth + (text !== "" ? spacing + implicitContentWidth : 0) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitIndicatorHeight, implicitContentHeight) + topPadding + bottomPadding
    padding: Tema.espacio3xs
    spacing: Tema.espacioM
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    // The primary button only: Qt's buttons also took right and middle clicks.
    Component.onCompleted: LogicaVistas.soloBotonPrincipal(interruptor)
    font: Tema.cuerpoMediano

    Accessible.role: Accessible.CheckBox
    Accessible.name: text !== "" ? text : sugerencia
    Accessible.checkable: true
    Accessible.checked: checked
    // Enter activates as Space does, and a screen reader's press does
    // exactly what a click does (a checkable control changes state too).
    function _activar() {
        if (!enabled)
            return
        if (checkable) {
            toggle()
            toggled()
        }
        clicked()
    }
    Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) _activar() }
    Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) _activar() }
    Accessible.onPressAction: _activar()

    indicator: Rectangle {
        implicitWidth: 52
        implicitHeight: 32
        x: interruptor.text !== "" && interruptor.mirrored ? interruptor.leftPadding
           : interruptor.width - width - interruptor.rightPadding
        y: interruptor.topPadding + (interruptor.availableHeight - height) / 2
        radius: height / 2
        color: interruptor.checked ? Tema.acento : Tema.tonal
        border.width: interruptor.checked ? 0 : 2
        border.color: Tema.textoTenue
        Behavior on color { ColorAnimation { duration: Tema.duracionCorta } }

        Rectangle {
            property real lado: interruptor.pressed ? 28 : interruptor.checked ? 24 : 16
            width: lado
            height: lado
            radius: lado / 2
            x: interruptor.checked ? parent.width - 16 - lado / 2 : 16 - lado / 2
            anchors.verticalCenter: parent.verticalCenter
            color: interruptor.checked ? Tema.sobreAcento : Tema.textoApagado
            Behavior on x { NumberAnimation { duration: Tema.duracionCorta; easing.type: Tema.curvaSalida } }
            Behavior on lado { NumberAnimation { duration: Tema.duracionCorta } }

            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                color: Tema.texto
                opacity: interruptor.pressed ? 0.12 : interruptor.hovered ? 0.08 : 0
                z: -1
            }
        }
        AnilloFoco { radio: parent.radius; activo: interruptor.visualFocus }
    }

    contentItem: Text {
        textFormat: Text.PlainText
        leftPadding: interruptor.mirrored ? interruptor.indicator.width + interruptor.spacing : 0
        rightPadding: interruptor.mirrored ? 0 : interruptor.indicator.width + interruptor.spacing
        text: interruptor.text
        font: interruptor.font
        color: interruptor.enabled ? Tema.texto : Tema.textoTenue
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    Sugerencia {
        texto: interruptor.sugerencia
        visible: interruptor.hovered && texto !== ""
    }
}
