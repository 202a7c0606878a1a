pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The song menu as a pop-up at the mouse pointer (wide layout).
MenuEmergente {
    id: menu
    property var opciones: []
    // Once: the chosen entry's index, or -1 when closed without a choice.
    signal elegida(int indice)
    property bool _dado: false

    function _elegir(i) {
        if (_dado)
            return
        _dado = true
        elegida(i)
    }

    Repeater {
        model: menu.opciones
        ElementoMenu {
            required property var modelData
            required property int index
            text: modelData.texto
            icono: modelData.icono
            colorIcono: modelData.color
            height: 40
            onTriggered: menu._elegir(index)
        }
    }
    onClosed: {
        // A triggered entry closes the menu first; let it report.
        Qt.callLater.call(Qt, () => { menu._elegir(-1); menu.destroy() })
    }
}
