import QtQuick
import Brisalumen

// A place for a view of the module named by its type, filled by `reserva`
// while that view is not part of the build.
Loader {
    id: ranura
    property string nombre: ""
    property Component reserva: null
    property var propiedades: ({})
    readonly property url _direccion: AppNav.vista(nombre)
    readonly property bool presente: String(_direccion) !== ""

    Component.onCompleted: {
        if (presente)
            setSource(_direccion, propiedades)
        else
            sourceComponent = reserva
    }
}
