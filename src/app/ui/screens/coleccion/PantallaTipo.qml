pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The most played songs of one song type.
Cargando {
    id: pantalla
    objectName: "pantallaTipo"
    required property string tipo
    cargar: () => CargasColeccion.tipo(tipo)
    contenido: Component {
        Coleccion {
            property var valor
            property var recargar
            titulo: LogicaColecciones.tituloTipo(pantalla.tipo)
            etiqueta: "CATEGORÍA"
            subtitulo: LogicaColecciones.masEscuchadas(false, valor.songs.length, valor.total)
            color: BL.tipo(pantalla.tipo)
            portada: Component {
                PortadaTexto {
                    texto: BL.nombreTipo(pantalla.tipo)
                    color: BL.tipo(pantalla.tipo)
                    lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
                }
            }
            canciones: valor.songs
            origen: LogicaColecciones.tituloTipo(pantalla.tipo)
            conPortadas: true
            alRefrescar: recargar
        }
    }
}
