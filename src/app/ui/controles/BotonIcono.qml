import QtQuick
import QtQuick.Templates as T
import Brisalumen

// A round icon button. Its tooltip text is also its accessible name.
// `relleno` gives it a tonal disc; `marcado` draws the icon in the accent.
T.AbstractButton {
    id: boton
    property string icono: ""
    property string sugerencia: ""
    property real lado: Tema.ladoBotonIcono
    property real ladoIcono: Math.round(lado * 0.6)
    property bool relleno: false
    property bool marcado: false
    // A button that switches something on and off (shuffle, a panel, a
    // favourite): read as a toggle whose state is `marcado`.
    property bool alternable: false
    // The tooltip beside the button instead of above it (a narrow side bar,
    // where above would cover the row over it).
    property bool sugerenciaAlLado: false
    property color colorIcono: marcado ? Tema.acento
                               : (hovered || activeFocus ? Tema.texto : Tema.textoSecundario)
    property color colorFondo: relleno ? Tema.tonal : "transparent"
    // The icon while disabled: dimmed, unless the state it shows has a colour.
    property color colorIconoDesactivado: Tema.textoTenue

    implicitWidth: lado
    implicitHeight: lado
    padding: 0
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    // The primary button only: Qt's buttons also took right and middle clicks.
    Component.onCompleted: LogicaVistas.soloBotonPrincipal(boton)

    Accessible.role: Accessible.Button
    Accessible.name: sugerencia
    Accessible.checkable: alternable
    Accessible.checked: alternable && marcado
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

    contentItem: Item {
        Icono {
            anchors.centerIn: parent
            nombre: boton.icono
            lado: boton.ladoIcono
            color: boton.enabled ? boton.colorIcono : boton.colorIconoDesactivado
            Behavior on color { ColorAnimation { duration: Tema.duracionEstado } }
            scale: boton.pressed ? 0.92 : 1
            Behavior on scale { NumberAnimation { duration: Tema.duracionPulsacion } }
        }
    }

    background: Rectangle {
        radius: width / 2
        color: boton.colorFondo
        CapaEstado {
            id: capa
            radio: parent.radius
            encima: boton.hovered
            presionado: boton.pressed
        }
        AnilloFoco { radio: parent.radius; activo: boton.visualFocus }
    }

    onPressed: capa.onda(pressX, pressY)

    Sugerencia {
        texto: boton.sugerencia
        visible: boton.hovered && texto !== ""
        x: boton.sugerenciaAlLado ? boton.width + 6 : Math.round((boton.width - implicitWidth) / 2)
        y: boton.sugerenciaAlLado ? Math.round((boton.height - implicitHeight) / 2) : -implicitHeight - 6
    }
}
