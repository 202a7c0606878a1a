pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// One kind of card (playlists, albums or artists) as a grid whose cells
// keep their proportion; each card is scaled down to fit its cell.
GridView {
    id: rejilla
    objectName: "rejillaBuscar"
    required property EstadoBuscar estado
    readonly property var celda: LogicaBuscar.rejillaTarjetas(width - leftMargin - rightMargin)

    model: estado.tipo === "playlists" ? estado.playlists : estado.tipo === "albums" ? estado.albumes : estado.artistas
    leftMargin: Tema.espacioXs
    rightMargin: Tema.espacioXs
    bottomMargin: Tema.espacio5xl
    cellWidth: celda.anchoCelda
    cellHeight: celda.altoCelda
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    delegate: Item {
        id: celda
        required property var modelData
        width: rejilla.cellWidth
        height: rejilla.cellHeight
        TarjetaResultado {
            id: tarjeta
            // From the card's own record: the grid's type changes before
            // its model, and a card must never read a record as another kind.
            clase: LogicaBuscar.claseDe(celda.modelData)
            dato: celda.modelData
            anchors.horizontalCenter: parent.horizontalCenter
            transformOrigin: Item.Top
            scale: Math.min(1, celda.width / implicitWidth, celda.height / implicitHeight)
        }
    }
}
