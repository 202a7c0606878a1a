import QtQuick
import QtQuick.Window

// A soft shadow or glow around a rounded rectangle (the item's own area),
// fading out over glowRadius and the corners' curve beyond its edges. One
// fixed shader, no blur and no offscreen layer.
Item {
    id: resplandor
    property real glowRadius: 0
    // 0 … 1: how much sharper the fade is near the edges.
    property real spread: 0
    property color color: "white"
    // The glow's outer corner radius, the rectangle's plus glowRadius.
    property real cornerRadius: glowRadius

    readonly property real _dpr: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    readonly property real _radio: Math.max(0, Math.min(cornerRadius - glowRadius, Math.min(width, height) / 2))
    readonly property real _ancho: Math.max(0.5, (glowRadius * (1 - spread) * (1 - spread) + Math.max(cornerRadius, 0)) / 1.4)

    ShaderEffect {
        x: -resplandor._ancho
        y: -resplandor._ancho
        width: resplandor.width + 2 * resplandor._ancho
        height: resplandor.height + 2 * resplandor._ancho
        property size tamano: Qt.size(width * resplandor._dpr, height * resplandor._dpr)
        property size mitad: Qt.size(resplandor.width * resplandor._dpr / 2, resplandor.height * resplandor._dpr / 2)
        property real radio: resplandor._radio * resplandor._dpr
        property real ancho: resplandor._ancho * resplandor._dpr
        property color color: resplandor.color
        fragmentShader: "resplandor.frag.qsb"
    }
}
