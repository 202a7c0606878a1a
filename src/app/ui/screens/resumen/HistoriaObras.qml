pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// 6. The most played works, the first one's share, and a bar for each.
MarcoHistoria {
    id: pagina
    property var resumen
    property var anio
    colores: LogicaResumen.fondo("obras", resumen)
    readonly property real _mayor: {
        let m = 1
        for (const o of resumen.topWorks)
            m = Math.max(m, o.times)
        return m
    }
    // The bars grow from nothing once, as the page comes in.
    property real _crece
    NumberAnimation on _crece { from: 0; to: 1; duration: Tema.duracionBarrasObras; easing.type: Tema.curvaSalida }

    TextoHistoria { encabezado: true; tamano: 28; font.weight: Font.Black; text: "Tus obras" }
    TextoHistoria { tamano: 16; alfa: 0.7; text: LogicaResumen.cuotaObra(pagina.resumen); bottomPadding: Tema.espacio2xl }
    Column {
        width: parent.width
        spacing: Tema.espacioL
        Repeater {
            model: pagina.resumen.topWorks
            delegate: Column {
                id: obra
                required property var modelData
                width: parent.width
                spacing: Tema.espacio2xs
                Item {
                    width: parent.width
                    height: nombre.implicitHeight
                    Texto {
                        id: nombre
                        width: parent.width - veces.implicitWidth - 12
                        text: obra.modelData.name
                        color: Tema.sobreAcento
                        font.pixelSize: Tema.tamanoDestacado
                        font.weight: Font.ExtraBold
                        elide: Text.ElideRight
                    }
                    Texto {
                        id: veces
                        anchors.right: parent.right
                        text: String(obra.modelData.times)
                        color: Tema.blancoSecundario
                        font.pixelSize: Tema.tamanoFila
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 12
                    radius: 6
                    color: Qt.rgba(1, 1, 1, 0.12)
                    // Scaled, not resized: the bar's growth lays nothing out.
                    Rectangle {
                        width: parent.width * obra.modelData.times / pagina._mayor
                        height: parent.height
                        radius: 6
                        color: LogicaResumen.colorObra(obra.modelData.color, Tema.acento)
                        transform: Scale { xScale: pagina._crece }
                    }
                }
            }
        }
    }
}
