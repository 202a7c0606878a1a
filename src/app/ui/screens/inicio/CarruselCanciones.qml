pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A strip of song cards: tapping a card or its play button plays the whole
// strip from that card; a long press or right click opens the song menu.
Carrusel {
    id: tira
    property var canciones: []
    property string origen: ""
    alto: 236
    model: canciones
    delegate: Tarjeta {
        id: tarjeta
        required property var modelData
        required property int index
        titulo: modelData.title
        subtitulo: modelData.subtitle
        anchoImagen: 150
        imagen: Component {
            CoverCancion { cancion: tarjeta.modelData; lado: 150; radio: 8 }
        }
        alTocar: () => MusicHandler.reproducirListaVista(tira.canciones, tira.origen, tarjeta.index, false)
        alReproducir: () => MusicHandler.reproducirListaVista(tira.canciones, tira.origen, tarjeta.index, false)
        alMenu: (x, y, raton) => Menus.menuCancion(tarjeta, tarjeta.modelData, null,
                                                   x === undefined ? undefined : { x: x, y: y, raton: raton })
    }
}
