import QtQuick
import Brisalumen

// A song: its detail and similar songs. The detail view of the song
// screen fills it when it is part of the build; until then the song and
// its similar songs are shown as a list.
Cargando {
    id: pantalla
    objectName: "pantallaCancion"
    required property int idCancion
    cargar: () => CargasColeccion.cancion(idCancion)
    readonly property url _detalle: AppNav.vista("DetalleCancion")
    contenido: _detalle.toString() !== "" ? detalleReal : comoLista

    Component {
        id: detalleReal
        Loader {
            property var valor
            property var recargar
            Component.onCompleted: setSource(pantalla._detalle, { detalle: valor.detalle, parecidas: valor.parecidas })
            onValorChanged: if (item) { item.detalle = valor.detalle; item.parecidas = valor.parecidas }
        }
    }
    Component {
        id: comoLista
        Coleccion {
            id: vista
            property var valor
            property var recargar
            readonly property var _cancion: valor.detalle.song
            titulo: _cancion.title
            etiqueta: "CANCIÓN"
            subtitulo: _cancion.subtitle
            color: { const c = BL.colorHex(_cancion.color); return c ? c : "#4D7CFF" }
            portada: Component {
                CoverCancion {
                    cancion: vista._cancion
                    lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
                    radio: 8
                }
            }
            canciones: [_cancion].concat(valor.parecidas)
            origen: "Parecidas a «" + _cancion.title + "»"
            conPortadas: true
            alRefrescar: recargar
            enlace: "/song/" + _cancion.id
        }
    }
}
