import QtQuick
import QtQuick.Templates as T
import Brisalumen

// A filter chip: outlined at rest, filled and with a check when selected.
// `colorMarcado` lets type chips take their type's colour.
T.AbstractButton {
    id: chip
    property string icono: ""
    property string sugerencia: ""
    property color colorMarcado: Tema.acento
    // A selected chip shows a check in place of its icon unless this is off
    // (chips whose icon names what they choose keep it, in white).
    property bool marcaAlElegir: true
    readonly property bool _conMarca: checked && marcaAlElegir

    checkable: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Tema.altoChip
    leftPadding: _conMarca || icono !== "" ? Tema.espacioXs : Tema.espacioL
    rightPadding: Tema.espacioL
    spacing: Tema.espacio2xs
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    // The primary button only: Qt's buttons also took right and middle clicks.
    Component.onCompleted: LogicaVistas.soloBotonPrincipal(chip)
    font: Tema.etiquetaGrande

    // A chip that only opens or plays something, with no state to show
    // (a shortcut, a link): read as a button, not as a choice.
    property bool accion: false
    Accessible.role: accion ? Accessible.Button : Accessible.CheckBox
    Accessible.name: text !== "" ? text : sugerencia
    Accessible.checkable: !accion
    Accessible.checked: !accion && checked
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

    contentItem: Row {
        spacing: chip.spacing
        Icono {
            visible: chip._conMarca || chip.icono !== ""
            nombre: chip._conMarca ? "check" : chip.icono
            lado: 18
            color: chip.checked ? Tema.sobreAcento : Tema.textoSecundario
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            textFormat: Text.PlainText
            text: chip.text
            font: chip.font
            color: chip.checked ? Tema.sobreAcento : Tema.textoSecundario
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    background: Rectangle {
        radius: Tema.radioChip
        color: chip.checked ? chip.colorMarcado : "transparent"
        border.width: chip.checked ? 0 : 1
        border.color: Tema.bordeChip
        Behavior on color { ColorAnimation { duration: Tema.duracionCorta } }
        CapaEstado {
            id: capa
            radio: parent.radius
            encima: chip.hovered
            presionado: chip.pressed
        }
        AnilloFoco { radio: parent.radius; activo: chip.visualFocus }
    }

    onPressed: capa.onda(pressX, pressY)

    Sugerencia {
        texto: chip.sugerencia
        visible: chip.hovered && texto !== ""
    }
}
