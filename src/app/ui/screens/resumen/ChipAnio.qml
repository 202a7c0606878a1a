import QtQuick
import QtQuick.Templates as T
import Brisalumen

// A year choice of the cover page: white with dark text when chosen, white
// at 24 % otherwise, no check mark.
T.AbstractButton {
    id: chip
    property bool elegido: false
    implicitWidth: etiqueta.implicitWidth + 32
    implicitHeight: 36
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    Component.onCompleted: LogicaVistas.soloBotonPrincipal(chip)

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: elegido
    Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) clicked() }
    Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) clicked() }
    Accessible.onPressAction: clicked()

    contentItem: Text {
        id: etiqueta
        textFormat: Text.PlainText
        text: chip.text
        font.family: Tema.fuente
        font.pixelSize: Tema.tamanoNormal
        font.weight: Font.Bold
        color: chip.elegido ? Tema.fondo : Tema.sobreAcento
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: chip.elegido ? Tema.sobreAcento : Qt.rgba(1, 1, 1, chip.hovered ? 0.32 : 0.24)
        AnilloFoco { radio: parent.radius; activo: chip.visualFocus }
    }
}
