import QtQuick
import Brisalumen

// A work's most played songs.
Cargando {
    id: pantalla
    objectName: "pantallaObra"
    required property var obra
    cargar: () => CargasColeccion.obra(obra.id)
    contenido: Component {
        Coleccion {
            property var valor
            property var recargar
            readonly property color _color: { const c = BL.colorHex(pantalla.obra.color); return c ? c : "#4D7CFF" }
            titulo: pantalla.obra.name
            etiqueta: "OBRA"
            subtitulo: LogicaColecciones.masEscuchadas(false, valor.songs.length, valor.total)
            color: _color
            portada: Component {
                Cover {
                    direccion: pantalla.obra.cover
                    lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
                    radio: 8
                    tinte: { const c = BL.colorHex(pantalla.obra.color); return c ? c : "transparent" }
                }
            }
            canciones: valor.songs
            origen: pantalla.obra.name
            conPortadas: true
            alRefrescar: recargar
        }
    }
}
