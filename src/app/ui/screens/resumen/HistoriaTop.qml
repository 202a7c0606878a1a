import QtQuick
import Brisalumen

// 4. The most played songs, numbered.
MarcoHistoria {
    id: pagina
    property var resumen
    property var anio
    colores: LogicaResumen.fondo("top", resumen)

    TextoHistoria { encabezado: true; tamano: 26; font.weight: Font.Black; text: "Tus canciones más escuchadas"; bottomPadding: Tema.espacioXl }
    Column {
        objectName: "filasTop"
        width: parent.width
        spacing: Tema.espacioS
        Repeater {
            model: pagina.resumen.topSongs
            delegate: Row {
                id: fila
                required property var modelData
                required property int index
                width: parent.width
                spacing: Tema.espacioM
                Texto {
                    width: 34
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(fila.index + 1)
                    color: Tema.sobreAcento
                    font.pixelSize: Tema.tamanoPuestoResumen
                    font.weight: Font.Black
                }
                Cover {
                    anchors.verticalCenter: parent.verticalCenter
                    lado: 58
                    radio: 6
                    direccion: fila.modelData.song.cover
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: fila.width - 34 - 58 - veces.width - 3 * fila.spacing
                    Texto {
                        width: parent.width
                        text: fila.modelData.song.title
                        color: Tema.sobreAcento
                        font.pixelSize: Tema.tamanoMarca
                        font.weight: Font.ExtraBold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Texto {
                        width: parent.width
                        text: LogicaResumen.subtitulo(fila.modelData.song)
                        color: Tema.blancoSecundario
                        font.pixelSize: Tema.tamanoNormal
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Texto {
                    id: veces
                    anchors.verticalCenter: parent.verticalCenter
                    text: fila.modelData.times + "×"
                    color: Tema.blancoSecundario
                    font.pixelSize: Tema.tamanoFila
                    font.weight: Font.ExtraBold
                }
            }
        }
    }
}
