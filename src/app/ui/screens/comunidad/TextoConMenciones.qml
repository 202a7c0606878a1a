pragma ComponentBehavior: Bound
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

    readonly property color _color: mia ? Tema.sobreAcento : Tema.texto

    implicitWidth: interactiva ? (conPiezas.item ? conPiezas.item.width : 0) : simple.width
    implicitHeight: interactiva ? (conPiezas.item ? conPiezas.item.height : 0) : simple.height

    Texto {
        id: simple
        objectName: "textoMensaje"
        visible: !texto.interactiva
        text: texto.interactiva ? "" : texto.texto
        width: Math.min(Math.ceil(LogicaChat.anchoNatural(text, font)) + 1, texto.anchoMaximo)
        wrapMode: Text.Wrap
        font.pixelSize: Tema.tamanoTextoChat
        lineHeight: Tema.altoLineaChat
        color: texto._color
        // The bubble reads the whole message.
        Accessible.ignored: true
    }

    Cargador {
        id: conPiezas
        active: texto.interactiva
        sourceComponent: Flow {
            id: flujo
            // The widest line of the pieces, measured as the pieces' texts measure.
            readonly property real _natural: {
                let linea = 0, maximo = 0
                for (let i = 0; i < texto.piezas.length; ++i) {
                    const p = texto.piezas[i]
                    if (p.tipo === "salto") {
                        maximo = Math.max(maximo, linea)
                        linea = 0
                    } else {
                        linea += flujo.anchoDe(p)
                    }
                }
                return Math.ceil(Math.max(maximo, linea)) + 1
            }
            // A piece's width on one line, as its text measures.
            function anchoDe(p) {
                return (p.tipo === "texto" ? normal : gruesa).advanceWidth(p.texto)
            }
            width: Math.min(texto.anchoMaximo, _natural)

            FontMetrics {
                id: normal
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoTextoChat
                font.weight: Font.Normal
            }
            FontMetrics {
                id: gruesa
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoTextoChat
                font.weight: Font.ExtraBold
            }
            Repeater {
                model: texto.piezas
                TramoChat {
                    required property var modelData
                    pieza: modelData
                    mia: texto.mia
                    anchoLinea: flujo.width
                    anchoNatural: flujo.anchoDe(modelData)
                }
            }
        }
    }
}
