import QtQuick

// The veil behind a bottom sheet. Qt 6.4 gives a bottom Drawer's dimmer
// only the sheet's own x and width, so a centred sheet narrower than the
// window dimmed just the column above it (and stacked with a dialog's veil
// there). The dimmer stays where Qt puts it; the veil it draws covers the
// whole overlay. Its opacity still follows the sheet's position.
Item {
    Rectangle {
        objectName: "veloHoja"
        readonly property Item _capa: parent.parent
        x: -parent.x
        y: -parent.y
        width: _capa ? _capa.width : parent.width
        height: _capa ? _capa.height : parent.height
        color: Tema.velo
    }
}
