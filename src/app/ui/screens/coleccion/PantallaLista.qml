pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A list handed over whole (a home section, a profile's list): opened
// with `titulo`, `canciones` and `color`.
Coleccion {
    id: pantalla
    objectName: "pantallaLista"
    origen: titulo
    conPortadas: true
    portada: Component {
        PortadaTexto {
            texto: pantalla.titulo
            color: pantalla.color
            lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
        }
    }
}
