import QtQuick
import Brisalumen

// The queue panel where the player shows it, found by its name; empty
// while that view is not part of the build.
Loader {
    objectName: "ranuraCola"
    readonly property url _vista: AppNav.vista("PanelCola")
    source: active ? _vista : ""
}
