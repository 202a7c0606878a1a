pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A cell of the library's grid: the entry's card, centred. The grid sets
// its size and the picture's side; naming the grid's type here would be a
// cyclic dependency.
Item {
    id: celda
    required property var modelData
    property real lado: 0
    signal abrir(var entrada)
    Tarjeta {
        anchors.horizontalCenter: parent.horizontalCenter
        anchoImagen: celda.lado
        titulo: celda.modelData.titulo
        subtitulo: celda.modelData.subtitulo
        lineasSubtitulo: 1
        redonda: celda.modelData.redonda
        imagen: Component {
            ImagenEntrada { entrada: celda.modelData; lado: celda.lado; radioCuadro: Tema.radioTarjeta }
        }
        alTocar: () => celda.abrir(celda.modelData)
    }
}
