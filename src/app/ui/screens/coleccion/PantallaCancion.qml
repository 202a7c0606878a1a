import QtQuick
import Brisalumen

// A song: everything about it, its similar songs and its comments.
Cargando {
    id: pantalla
    objectName: "pantallaCancion"
    required property int idCancion
    cargar: () => CargasColeccion.cancion(idCancion)
    contenido: Component {
        DetalleCancion {
            property var valor
            property var recargar
            detalle: valor ? valor.detalle : null
            parecidas: valor ? valor.parecidas : []
        }
    }
}
