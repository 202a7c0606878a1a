import QtQuick
import Brisalumen

// A message's text, always plain: one text item when it holds no mention
// or link, else its pieces word by word, so that mentions and links sit
// inline and can be acted on by themselves.
Item {
    id: texto
    property string texto: ""
    property bool mia: false
    property bool interactiva: false
    property var piezas: []
    property real anchoMaximo: 400

    readonly property color _color: mia ? "white" : Tema.texto

    // The widest line of the pieces, measured as the pieces' texts measure.
    readonly property real _natural: {
        if (!interactiva)
            return 0
        let linea = 0, maximo = 0
        for (let i = 0; i < piezas.length; ++i) {
            const p = piezas[i]
            if (p.tipo === "salto") {
                maximo = Math.max(maximo, linea)
                linea = 0
            } else {
                const m = p.tipo === "texto" ? normal : gruesa
                linea += Math.ceil(m.advanceWidth(p.texto))
            }
        }
        return Math.max(maximo, linea) + 1
    }

    implicitWidth: interactiva ? flujo.width : simple.width
    implicitHeight: interactiva ? flujo.height : simple.height

    FontMetrics {
        id: normal
        font.family: Tema.fuente
        font.pixelSize: Tema.tamanoTextoChat
        font.weight: 400
    }
    FontMetrics {
        id: gruesa
        font.family: Tema.fuente
        font.pixelSize: Tema.tamanoTextoChat
        font.weight: 800
    }

    Texto {
        id: simple
        objectName: "textoMensaje"
        visible: !texto.interactiva
        text: texto.interactiva ? "" : texto.texto
        width: Math.min(implicitWidth, texto.anchoMaximo)
        wrapMode: Text.Wrap
        font.pixelSize: Tema.tamanoTextoChat
        lineHeight: Tema.altoLineaChat
        color: texto._color
        // The bubble reads the whole message.
        Accessible.ignored: true
    }

    Flow {
        id: flujo
        visible: texto.interactiva
        width: texto.interactiva ? Math.min(texto.anchoMaximo, texto._natural) : 0
        Repeater {
            model: texto.interactiva ? texto.piezas : []
            TramoChat {
                required property var modelData
                pieza: modelData
                mia: texto.mia
                anchoLinea: flujo.width
            }
        }
    }
}
