import QtQuick

// The ring that shows which control has keyboard focus. Place it inside the
// control; it draws just outside the control's edge.
Rectangle {
    property real radio: 0
    property bool activo: false
    anchors.fill: parent
    anchors.margins: -3
    radius: radio > 0 ? radio + 3 : 0
    color: "transparent"
    border.width: Tema.anchoFoco
    border.color: Tema.anilloFoco
    visible: activo
    z: 100
}
