import QtQuick
import Brisalumen

// A rounded square filled with a gradient from its top-left to its
// bottom-right corner, with a white icon at 45 % of its side. Painted once
// per size into a texture, so every scene graph draws it the same.
Item {
    id: cuadro
    property var colores: []
    property string icono: ""
    property real lado: 60
    property real radio: 6

    implicitWidth: lado
    implicitHeight: lado
    readonly property real radius: radio

    Canvas {
        id: lienzo
        anchors.fill: parent
        // A request made before the canvas can paint is lost.
        onAvailableChanged: if (available) requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const c = getContext("2d")
            c.reset()
            const w = width, h = height, r = Math.min(cuadro.radio, w / 2, h / 2)
            const g = c.createLinearGradient(0, 0, w, h)
            const n = cuadro.colores.length
            for (let i = 0; i < n; ++i)
                g.addColorStop(n > 1 ? i / (n - 1) : 0, cuadro.colores[i])
            c.fillStyle = g
            c.beginPath()
            c.roundedRect(0, 0, w, h, r, r)
            c.fill()
        }
    }
    Connections {
        target: cuadro
        function onColoresChanged() { lienzo.requestPaint() }
    }
    Icono {
        anchors.centerIn: parent
        nombre: cuadro.icono
        lado: Math.round(Math.min(cuadro.width, cuadro.height) * 0.45)
        color: Tema.sobreAcento
    }
}
