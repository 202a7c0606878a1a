import QtQuick
import Brisalumen

// "Datos de este dispositivo": the local history, the recent searches and
// the pictures kept in memory.
SeccionAjustes {
    id: datos
    property Item vista: null
    readonly property int _historial: Preferencias.historial.length

    titulo: "Datos de este dispositivo"

    FilaAjuste {
        objectName: "filaBorrarHistorial"
        enabled: datos._historial > 0
        icono: "history"
        titulo: "Borrar el historial local"
        subtitulo: LogicaAjustes.subtituloHistorial(datos._historial)
        pulsable: true
        onPulsada: {
            Preferencias.borrarHistorial()
            Avisos.aviso(datos.vista, "Historial local borrado")
        }
    }
    FilaAjuste {
        objectName: "filaBorrarBusquedas"
        icono: "manage_search"
        titulo: "Borrar las búsquedas recientes"
        pulsable: true
        onPulsada: {
            const vista = datos.vista
            Tareas.promesa(LogicaAjustes.borrarBusquedas()).then(() => {
                if (vista && vista.visible)
                    Avisos.aviso(vista, "Búsquedas recientes borradas")
            })
        }
    }
    FilaAjuste {
        objectName: "filaVaciarCache"
        icono: "image"
        titulo: "Vaciar la caché de portadas"
        subtitulo: "Libera memoria; las portadas se vuelven a cargar al verlas"
        pulsable: true
        onPulsada: {
            CacheImagenes.vaciar(datos.Window.window)
            Avisos.aviso(datos.vista, "Caché de portadas vaciada")
        }
    }
}
