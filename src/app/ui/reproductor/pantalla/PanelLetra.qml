pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The lyrics of the current song, read from the service, following the
// song as it plays. Each song gets a fresh view.
Item {
    id: panel
    objectName: "panelLetra"
    property real tamanoTexto: 17

    readonly property var cancion: { MusicHandler.indice; return MusicHandler.actual }
    // The song's index and id: a new value is a new view.
    readonly property string _clave: cancion ? MusicHandler.indice + "-" + cancion.id : ""

    on_ClaveChanged: vista.reconstruir()

    Cargador {
        id: vista
        anchors.fill: parent
        active: panel._clave !== ""
        sourceComponent: LetraCancion {
            cancion: panel.cancion
            tamanoTexto: panel.tamanoTexto
        }
        function reconstruir() {
            active = false
            active = Qt.binding(() => panel._clave !== "")
        }
    }
}
