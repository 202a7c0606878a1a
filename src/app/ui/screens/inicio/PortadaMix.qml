import QtQuick
import Brisalumen

// A mix's cover: its colours' gradient, up to three covers fanned at the
// bottom-right, its label at the top-left and a "MIX" badge.
Item {
    id: portada
    property var mix: null
    width: 150
    height: 150

    Rectangle {
        anchors.fill: parent
        radius: 8
        clip: true
        color: "transparent"
        FondoDiagonal {
            anchors.fill: parent
            radio: 8
            colores: portada.mix ? portada.mix.colores : ["#4D7CFF", "#07080D"]
        }
        Repeater {
            model: portada.mix ? portada.mix.portadas : []
            // A glow with a fixed shader stands for the soft shadow, so
            // no cover needs a layer and a blur of its own.
            Item {
                id: abanico
                required property string modelData
                required property int index
                width: 78
                height: 78
                rotation: (0.22 - 0.14 * index) * 180 / Math.PI
                x: portada.width - width - (26 * index - 8)
                y: portada.height - height - (14 * index - 6)
                z: 3 - index // above the gradient, the first on top
                Resplandor {
                    anchors.fill: parent
                    glowRadius: 8
                    spread: 0
                    color: "#80000000"
                    cornerRadius: 6 + glowRadius
                }
                Cover {
                    direccion: abanico.modelData
                    lado: 78
                    radio: 6
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            // Drawn on the picture; the card reads its own title.
            Accessible.ignored: true
            z: 5
            x: 10
            y: 10
            width: parent.width - 20
            text: portada.mix ? LogicaInicio._etiqueta(portada.mix.titulo) : ""
            color: "white"
            font: Tema.tituloMediano
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Rectangle {
            z: 5
            x: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: mixTexto.implicitWidth + 10
            height: 18
            radius: 4
            color: "#B3000000"
            Text { textFormat: Text.PlainText; Accessible.ignored: true; id: mixTexto; anchors.centerIn: parent; text: "MIX"; color: "white"; font: Tema.etiquetaPequena }
        }
    }
}
