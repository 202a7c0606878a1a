pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// 1. The cover: whose summary, of which period, and the period chips.
MarcoHistoria {
    id: pagina
    property var resumen
    property var anio
    signal elegir(var anio)
    readonly property bool _siempre: anio === undefined || anio === null
    colores: LogicaResumen.fondo("portada", resumen)

    Item {
        width: parent.width
        height: 110
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 110
            source: "qrc:/Brisalumen/logo.png"
            sourceSize.width: 220
            sourceSize.height: 220
            asynchronous: true
            Accessible.ignored: true
        }
    }
    Item { width: 1; height: 12 }
    TextoHistoria { tamano: 30; text: "Tu" }
    TextoHistoria {
        objectName: "periodoPortada"
        encabezado: true
        tamano: 76
        font.weight: Font.Black
        text: pagina._siempre ? "historia" : String(pagina.anio)
    }
    TextoHistoria { tamano: 24; text: "en Brisalumen Music" }
    Item { width: 1; height: 16 }
    TextoHistoria { tamano: 13; alfa: 0.6; text: "Toca para avanzar · mantén para pausar" }
    Item { width: 1; height: 20 }
    Item {
        width: parent.width
        height: chips.implicitHeight
        Flow {
            id: chips
            objectName: "chipsAnio"
            // One row centres itself; more rows fill the column.
            readonly property real _natural: {
                let w = 0
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].implicitWidth > 0)
                        w += children[i].implicitWidth + (w > 0 ? spacing : 0)
                }
                return w
            }
            width: Math.min(parent.width, _natural)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Tema.espacioXs
            Repeater {
                model: LogicaResumen.aniosChips(pagina.resumen)
                delegate: ChipAnio {
                    required property var modelData
                    text: String(modelData)
                    elegido: !pagina._siempre && Number(pagina.anio) === Number(modelData)
                    onClicked: pagina.elegir(Number(modelData))
                }
            }
            ChipAnio {
                text: "Siempre"
                elegido: pagina._siempre
                onClicked: pagina.elegir(undefined)
            }
        }
    }
}
