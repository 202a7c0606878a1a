import QtQuick
import Brisalumen

// A mix's cover: its colours' gradient, up to three covers fanned at the
// bottom-right, its label at the top-left and a "MIX" badge.
Item {
    id: portada
    property var mix: null
    width: 150
    height: 150
    // Its corners, rounded by the gradient beneath; a card needs no layer.
    readonly property real radio: Tema.radioTarjeta

    // The gradient and the fanned covers with their shadows, clipped to
    // the corners, composed once in C++.
    AbanicoMix {
        anchors.fill: parent
        radio: portada.radio
        colores: portada.mix ? portada.mix.colores : [Tema.secundario, Tema.fondo]
        portadas: portada.mix ? portada.mix.portadas : []
        tinte: Tema.tinteSinColor
        superficie: Tema.superficieAlta
        fuenteIconos: Tema.fuenteIconos
    }
    Item {
        anchors.fill: parent
        Text {
            textFormat: Text.PlainText
            // Drawn on the picture; the card reads its own title.
            Accessible.ignored: true
            z: 5
            x: 10
            y: 10
            width: parent.width - 20
            text: portada.mix ? LogicaInicio._etiqueta(portada.mix.titulo) : ""
            color: Tema.sobreAcento
            font: Tema.tituloMediano
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Rectangle {
            z: 5
            x: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Tema.espacioS
            width: mixTexto.implicitWidth + 10
            height: 18
            radius: 4
            color: Tema.fondoEtiquetaMix
            Text { textFormat: Text.PlainText; Accessible.ignored: true; id: mixTexto; anchors.centerIn: parent; text: "MIX"; color: Tema.sobreAcento; font: Tema.etiquetaPequena }
        }
    }
}
