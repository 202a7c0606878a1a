import QtQuick
import QtQuick.Templates as T

// A thin divider between groups of a MenuEmergente.
T.MenuSeparator {
    implicitWidth: 200
    implicitHeight: 9
    topPadding: Tema.espacio3xs
    bottomPadding: Tema.espacio3xs
    contentItem: Rectangle {
        implicitHeight: 1
        color: Tema.divisor
    }
}
