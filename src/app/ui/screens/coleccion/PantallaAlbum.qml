pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// An album: its songs numbered, its colour, its share link.
Cargando {
    id: pantalla
    objectName: "pantallaAlbum"
    required property int idAlbum
    cargar: () => CargasColeccion.album(idAlbum)
    contenido: Component {
        Coleccion {
            id: vista
            property var valor
            property var recargar
            readonly property var _album: valor.album
            titulo: _album.title
            etiqueta: "ÁLBUM"
            subtitulo: LogicaColecciones.subtituloAlbum(_album)
            descripcion: _album.description
            color: { const c = BL.colorHex(_album.color); return c ? c : Tema.tinteSinColor }
            portada: Component {
                Cover {
                    direccion: vista._album.cover
                    lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
                    radio: 8
                    icono: "album"
                }
            }
            canciones: valor.songs
            origen: "Álbum «" + _album.title + "»"
            numerada: true
            alRefrescar: recargar
            enlace: "/album/" + _album.id
        }
    }
}
