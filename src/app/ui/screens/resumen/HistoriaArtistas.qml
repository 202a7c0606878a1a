import QtQuick
import Brisalumen

// 5. The most played artists, the first one larger.
MarcoHistoria {
    id: pagina
    property var resumen
    property var anio
    colores: LogicaResumen.fondo("artistas", resumen)

    TextoHistoria { encabezado: true; tamano: 28; font.weight: Font.Black; text: "Tus artistas"; bottomPadding: Tema.espacio2xl }
    Column {
        width: parent.width
        spacing: Tema.espacioM
        Repeater {
            model: pagina.resumen.topArtists
            delegate: Row {
                id: fila
                required property var modelData
                required property int index
                readonly property bool primero: index === 0
                width: parent.width
                spacing: Tema.espacioL
                Texto {
                    id: puesto
                    width: fila.primero ? 40 : 34
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(fila.index + 1)
                    color: Tema.blancoApagado
                    font.pixelSize: fila.primero ? 40 : 28
                    font.weight: Font.Black
                }
                Texto {
                    width: fila.width - puesto.width - veces.width - 2 * fila.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: fila.modelData.name
                    color: Tema.sobreAcento
                    font.pixelSize: fila.primero ? 28 : 21
                    font.weight: Font.Black
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Texto {
                    id: veces
                    anchors.verticalCenter: parent.verticalCenter
                    text: fila.modelData.times + " veces"
                    color: Tema.blancoSecundario
                    font.pixelSize: Tema.tamanoFila
                    font.weight: Font.Bold
                }
            }
        }
    }
}
