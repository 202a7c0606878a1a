import QtQuick
import Brisalumen

// The songs on this device, newest first; follows the downloads store.
Coleccion {
    objectName: "pantallaDescargas"
    titulo: "Descargas"
    etiqueta: "EN ESTE DISPOSITIVO"
    color: Tema.verde
    portada: Component {
        PortadaIcono {
            icono: "download_done"
            colores: [Tema.verde, Tema.secundario]
            lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
        }
    }
    canciones: Downloads.canciones
    origen: "Descargas"
    conPortadas: true
    textoVacio: "Descarga canciones desde su menú (⋮) o una playlist entera con el botón de descarga, y podrás escucharlas sin conexión."
}
