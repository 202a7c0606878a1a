pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// An artist's most played songs, with the follow button of the device.
Cargando {
    id: pantalla
    objectName: "pantallaArtista"
    required property string nombre
    cargar: () => CargasColeccion.artista(nombre)
    contenido: Component {
        Coleccion {
            id: vista
            property var valor
            property var recargar
            titulo: pantalla.nombre
            etiqueta: "ARTISTA"
            subtitulo: LogicaColecciones.masEscuchadas(true, valor.songs.length, valor.total)
            portada: Component {
                Cover {
                    direccion: vista.valor.songs.length > 0 ? vista.valor.songs[0].cover : ""
                    lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
                    radio: lado / 2
                    icono: "person"
                }
            }
            canciones: valor.songs
            origen: "Artista «" + pantalla.nombre + "»"
            numerada: true
            conPortadas: true
            alRefrescar: recargar
            acciones: [
                Component { BotonSeguirArtista { nombre: pantalla.nombre } }
            ]
        }
    }
}
