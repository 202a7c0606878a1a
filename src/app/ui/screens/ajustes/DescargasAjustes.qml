import QtQuick
import Brisalumen

// "Descargas": downloading new favourites, and what the downloads hold on
// this computer, with the way to delete them all.
SeccionAjustes {
    id: descargas
    readonly property int _canciones: Downloads.canciones.length
    // Asked again at every change of the store.
    readonly property real _bytes: LogicaAjustes.bytesDescargas(Downloads.revision)

    titulo: "Descargas"

    FilaInterruptor {
        objectName: "filaDescargarFavoritas"
        icono: "favorite"
        titulo: "Descargar mis favoritas"
        subtitulo: "Cada canción que marques con ♥ se guarda para escucharla sin conexión"
        valor: Preferencias.descargarFavoritas
        onCambiar: (si) => Preferencias.cambiarDescargarFavoritas(si)
    }
    FilaAjuste {
        objectName: "filaEspacioDescargas"
        icono: "download_done"
        titulo: LogicaAjustes.tituloDescargas(descargas._canciones)
        subtitulo: LogicaAjustes.subtituloDescargas(descargas._bytes)
    }
    FilaAjuste {
        id: filaBorrar
        objectName: "filaBorrarDescargas"
        visible: descargas._canciones > 0
        icono: "delete_sweep"
        titulo: "Borrar todas las descargas"
        peligro: true
        pulsable: true
        onPulsada: {
            const c = Qt.createComponent("DialogoBorrarDescargas.qml")
            const d = c.status === Component.Ready ? c.createObject(filaBorrar) : null
            if (!d) {
                console.warn(c.errorString())
                return
            }
            d.confirmado.connect(() => Downloads.borrarTodoVista())
            d.open()
        }
    }
}
