pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// One row of a chart: the place, coloured and large for the first three,
// then the song row with the chart's info text.
Item {
    id: fila
    required property var cancion
    property int posicion: 0
    property string info: ""
    property var alTocar: null
    readonly property int medalla: LogicaRankings.medalla(fila.posicion)

    implicitHeight: tile.implicitHeight
    height: implicitHeight

    Text {
        id: puesto
        objectName: "puesto"
        width: Tema.anchoPuesto
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: String(fila.posicion + 1)
        color: fila.medalla === 1 ? Tema.ambar : fila.medalla === 2 ? Tema.plata
             : fila.medalla === 3 ? Tema.bronce : Tema.textoApagado
        font.family: Tema.fuente
        font.pixelSize: LogicaRankings.tamanoPuesto(fila.posicion)
        font.weight: Font.ExtraBold
        Accessible.ignored: true
    }
    SongTile {
        id: tile
        x: puesto.width
        width: parent.width - x
        cancion: fila.cancion
        conPortada: true
        alTocar: fila.alTocar
        extra: Component {
            Texto {
                objectName: "infoRanking"
                text: fila.info
                color: Tema.textoApagado
                font: Tema.cuerpoPequeno
                rightPadding: Tema.espacioXs
                Accessible.ignored: true
            }
        }
        // The place and the chart's figure are part of what the row says.
        Accessible.name: (fila.posicion + 1) + ". " + (cancion ? cancion.title + (cancion.subtitle !== "" ? ", " + cancion.subtitle : "") : "")
                         + ", " + fila.info
    }
}
