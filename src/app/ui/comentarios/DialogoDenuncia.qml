pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// "¿Por qué lo denuncias?": one row per reason; closing it chooses none.
Dialogo {
    id: dialogo
    // The chosen reason, or "" when the dialog closed without one.
    signal elegido(string motivo)
    property bool _dado: false

    function _elegir(motivo) {
        if (_dado)
            return
        _dado = true
        elegido(motivo)
        close()
    }

    title: "¿Por qué lo denuncias?"
    leftPadding: 0
    rightPadding: 0
    contentItem: Column {
        Repeater {
            id: motivos
            model: LogicaComentarios.motivosDenuncia()
            FilaHoja {
                required property string modelData
                required property int index
                objectName: "motivoDenuncia"
                width: parent ? parent.width : 0
                texto: modelData
                onElegida: dialogo._elegir(modelData)
            }
        }
    }
    botones: [
        BotonTexto { text: "Cancelar"; onClicked: dialogo.close() }
    ]
    // The keyboard starts on the first reason.
    onOpened: { const f = motivos.itemAt(0); if (f) f.forceActiveFocus(Qt.TabFocusReason) }
    onClosed: {
        _elegir("")
        destroy()
    }
}
