pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A work's most played songs. The work may come as a record, its id or its
// name; the loader finds the rest.
Cargando {
    id: pantalla
    objectName: "pantallaObra"
    required property var obra
    cargar: () => CargasColeccion.obra(obra)
    contenido: Component {
        Coleccion {
            id: vista
            property var valor
            property var recargar
            readonly property var _obra: valor.obra
            readonly property color _color: { const c = BL.colorHex(_obra.color); return c ? c : Tema.tinteSinColor }
            titulo: _obra.name
            etiqueta: "OBRA"
            subtitulo: LogicaColecciones.masEscuchadas(false, valor.songs.length, valor.total)
            color: _color
            portada: Component {
                Cover {
                    direccion: vista._obra.cover
                    lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
                    radio: 8
                    tinte: { const c = BL.colorHex(vista._obra.color); return c ? c : "transparent" }
                }
            }
            canciones: valor.songs
            origen: _obra.name
            conPortadas: true
            alRefrescar: recargar
        }
    }
}
