import QtQuick
import Brisalumen

// Hover and press layer of a control, with the ripple that spreads from the
// point pressed. The ripple is painted only while it runs, so idle controls
// cost nothing.
Item {
    id: capa
    property real radio: 0
    property bool encima: false
    property bool presionado: false
    property color tinte: Tema.texto

    anchors.fill: parent

    // Starts a ripple at (x, y) in the layer's coordinates.
    function onda(x, y) {
        ondaCirculo.cx = x
        ondaCirculo.cy = y
        expansion.restart()
    }

    Rectangle {
        anchors.fill: parent
        radius: capa.radio
        color: capa.tinte
        opacity: capa.presionado ? 0.12 : capa.encima ? 0.08 : 0
        Behavior on opacity { NumberAnimation { duration: Tema.duracionEstado } }
    }

    // The ripple, painted clipped to the control's shape while it spreads.
    OndaRecortada {
        id: ondaCirculo
        anchors.fill: parent
        visible: expansion.running
        radio: capa.radio
        color: capa.tinte
        opacity: 0
    }

    ParallelAnimation {
        id: expansion
        NumberAnimation {
            target: ondaCirculo; property: "r"
            from: 0; to: Math.hypot(Math.max(ondaCirculo.cx, capa.width - ondaCirculo.cx),
                                    Math.max(ondaCirculo.cy, capa.height - ondaCirculo.cy))
            duration: Tema.duracionOnda; easing.type: Tema.curvaSalida
        }
        SequentialAnimation {
            NumberAnimation { target: ondaCirculo; property: "opacity"; from: 0; to: 0.16; duration: Tema.entradaOnda }
            NumberAnimation { target: ondaCirculo; property: "opacity"; to: 0; duration: Tema.duracionOnda - Tema.entradaOnda; easing.type: Easing.InQuad }
        }
    }
}
