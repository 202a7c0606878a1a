import QtQuick
import QtQuick.Templates as T
import Brisalumen

// A tappable area over a panel or a picture that is not a button of its own
// (a banner, a card drawn by hand): a click, Enter, Space and a screen
// reader's press all do the same, and the keyboard's focus shows as a ring.
// Texts inside the panel stay Texto, read on their own.
T.AbstractButton {
    id: area
    // What the area does, as a screen reader says it ("Reproducir «…»").
    property string nombre: ""
    property real radio: 0
    // Long press and right click, when the panel has a menu: called with
    // the point in the area and whether a mouse's right click asked.
    property var alMenu: null
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: nombre
    Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) clicked() }
    Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) clicked() }
    Accessible.onPressAction: clicked()
    onPressAndHold: if (alMenu) alMenu.call(null, pressX, pressY, false)
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (punto) => { if (area.alMenu) area.alMenu(punto.position.x, punto.position.y, true) }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    background: AnilloFoco { radio: area.radio; activo: area.visualFocus }
}
