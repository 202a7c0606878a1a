import QtQuick
import Brisalumen

// A text of a story page: centred, wrapping, white and bold unless told.
Texto {
    property real tamano: 16
    property real alfa: 1
    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    lineHeight: 1.1
    topPadding: 3
    bottomPadding: 3
    color: Qt.rgba(1, 1, 1, alfa)
    font.pixelSize: tamano
    font.weight: Font.Bold
}
