import QtQuick
import Brisalumen

// A small button of the lyrics' header: its icon at 21 in a 36 × 40
// target; without an action it is disabled and dimmed.
BotonIcono {
    id: boton
    property var accion: null
    property color color: Tema.textoSecundario

    enabled: accion !== null && accion !== undefined
    implicitWidth: 36
    implicitHeight: 40
    lado: 36
    ladoIcono: 21
    colorIcono: hovered || activeFocus ? Qt.lighter(color, 1.15) : color
    onClicked: if (accion) accion.call(null)
}
