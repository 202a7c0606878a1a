import QtQuick

// The bare window moving one full-window picture the way the full-screen
// player's background moves (scale, rotation and shift, a step every 50 ms):
// what a frame of one transformed full-window texture costs the renderer.
Rectangle {
    id: raiz
    color: "#07080D"
    property real v: 0
    readonly property real t: 2 * Math.PI * v
    Timer { interval: 50; running: true; repeat: true; onTriggered: raiz.v = (raiz.v + 50 / 24000) % 1 }
    Image {
        id: foto
        anchors.fill: parent
        source: "image://fondo/giro"
        smooth: true
        transform: [
            Scale { origin.x: foto.width / 2; origin.y: foto.height / 2; xScale: 1.6 + 0.15 * Math.sin(raiz.t); yScale: xScale },
            Rotation { origin.x: foto.width / 2; origin.y: foto.height / 2; angle: 0.25 * Math.sin(raiz.t / 2) * 180 / Math.PI },
            Translate { x: 30 * Math.cos(raiz.t); y: 40 * Math.sin(raiz.t) }
        ]
    }
}
