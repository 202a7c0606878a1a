import QtQuick
import Brisalumen

// 3. The number-one song, its cover springing into place.
MarcoHistoria {
    id: pagina
    property var resumen
    property var anio
    readonly property var _primera: resumen.topSongs.length > 0 ? resumen.topSongs[0] : null
    readonly property var _fondo: LogicaResumen.fondo("numero1", resumen)
    colores: _fondo
    property color _tono: _fondo[0]

    TextoHistoria { tamano: 22; text: "Tu canción número 1" }
    Item { width: 1; height: 20 }
    Item {
        id: hueco
        readonly property real lado: Math.min(pagina.width * 0.62, 300)
        width: parent.width
        height: lado
        Item {
            id: portada
            width: hueco.lado
            height: hueco.lado
            anchors.horizontalCenter: parent.horizontalCenter
            NumberAnimation on scale { from: 0.6; to: 1; duration: Tema.duracionPortadaNumero1; easing.type: Easing.OutElastic }
            // The glow spreads 4 beyond the cover and fades over 60.
            Resplandor {
                anchors.fill: parent
                anchors.margins: -4
                glowRadius: 60
                cornerRadius: 18 + 60
                color: Qt.rgba(pagina._tono.r, pagina._tono.g, pagina._tono.b, 0.7)
            }
            Cover {
                anchors.fill: parent
                lado: hueco.lado
                radio: 14
                direccion: pagina._primera ? pagina._primera.song.cover : ""
            }
        }
    }
    Item { width: 1; height: 20 }
    TextoHistoria {
        objectName: "tituloNumero1"
        encabezado: true
        tamano: 30
        font.weight: Font.Black
        text: pagina._primera ? pagina._primera.song.title : ""
    }
    TextoHistoria { tamano: 18; alfa: 0.7; text: pagina._primera ? LogicaResumen.subtitulo(pagina._primera.song) : "" }
    TextoHistoria { tamano: 16; topPadding: Tema.espacioXs; text: pagina._primera ? LogicaResumen.vecesEscuchada(pagina._primera.times) : "" }
}
