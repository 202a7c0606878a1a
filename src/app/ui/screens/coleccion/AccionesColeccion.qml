pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brisalumen

// The action row: play, shuffle, download all, the screen's own controls,
// then search, sort and more options.
RowLayout {
    id: fila
    property var coleccion
    readonly property var _modelo: coleccion.modelo
    readonly property bool _hay: _modelo.cuenta > 0
    readonly property bool _esLaFuente: MusicHandler.origen === coleccion.origen
    readonly property bool _todasDescargadas: {
        Downloads.revision
        _modelo.cuenta
        return _hay && _modelo.todasDescargadas()
    }
    spacing: Tema.espacioXs

    BotonPlay {
        objectName: "botonPlayColeccion"
        diametro: 56
        reproduciendo: fila._esLaFuente && MusicHandler.sonando
        que: fila.coleccion.titulo
        accion: () => {
            if (!fila._hay)
                return
            if (fila._esLaFuente && MusicHandler.actual)
                MusicHandler.alternarVista()
            else
                MusicHandler.reproducirListaVista(fila._modelo.cancionesVisibles(), fila.coleccion.origen, 0, false)
        }
    }
    BotonIcono {
        objectName: "botonAleatorioColeccion"
        icono: "shuffle"
        sugerencia: "Aleatorio"
        Accessible.name: "Reproducir «" + fila.coleccion.titulo + "» en orden aleatorio"
        enabled: fila._hay
        onClicked: MusicHandler.reproducirListaVista(fila._modelo.cancionesVisibles(), fila.coleccion.origen, 0, true)
    }
    BotonIcono {
        objectName: "botonDescargarTodo"
        icono: fila._todasDescargadas ? "download_done" : "download"
        colorIcono: fila._todasDescargadas ? Tema.verde : (hovered ? Tema.texto : Tema.textoSecundario)
        colorIconoDesactivado: fila._todasDescargadas ? Tema.verde : Tema.textoTenue
        sugerencia: fila._todasDescargadas ? "Descargada" : "Descargar todo"
        enabled: fila._hay && !fila._todasDescargadas
        onClicked: {
            const canciones = fila._modelo.cancionesVisibles()
            Avisos.aviso("Descargando " + canciones.length + " canciones…")
            Downloads.descargarVariasVista(canciones)
        }
    }
    Repeater {
        model: fila.coleccion.acciones
        Cargador {
            required property var modelData
            sourceComponent: modelData
        }
    }
    Item { Layout.fillWidth: true }
    BotonIcono {
        objectName: "botonBuscarEnLista"
        visible: fila._modelo.total > 6
        icono: "search"
        marcado: fila.coleccion._busquedaAbierta
        alternable: true
        sugerencia: "Buscar en la lista"
        onClicked: fila.coleccion.abrirBusqueda(!fila.coleccion._busquedaAbierta)
    }
    BotonIcono {
        id: ordenar
        objectName: "botonOrdenar"
        visible: fila._modelo.total > 2
        icono: "sort"
        colorIcono: fila._modelo.orden === "propio" ? (hovered ? Tema.texto : Tema.textoSecundario) : Tema.acento
        sugerencia: "Ordenar"
        onClicked: menuOrden.popup(ordenar, 0, ordenar.height)
        MenuEmergente {
            id: menuOrden
            Repeater {
                model: fila._modelo.opcionesOrden()
                ElementoMenu {
                    id: opcion
                    required property var modelData
                    text: modelData.texto
                    checkable: true
                    checked: fila._modelo.orden === modelData.clave
                    onTriggered: fila._modelo.orden = opcion.modelData.clave
                }
            }
        }
    }
    BotonIcono {
        id: mas
        objectName: "botonMasOpciones"
        readonly property var _entradas: {
            const r = []
            if (fila.coleccion.alReordenar && fila._modelo.total > 1)
                r.push({ icono: "swap_vert", texto: "Ordenar canciones", accion: () => fila.coleccion.empezarReorden() })
            if (fila.coleccion.enlace !== "")
                r.push({ icono: "share", texto: "Compartir", accion: () => Menus.compartir(fila, fila.coleccion.enlace) })
            for (const o of fila.coleccion.opciones)
                r.push(o)
            return r
        }
        visible: fila.coleccion.enlace !== "" || fila.coleccion.opciones.length > 0 || fila.coleccion.alReordenar !== null
        icono: "more_vert"
        sugerencia: "Más opciones"
        onClicked: menuMas.popup(mas, 0, mas.height)
        MenuEmergente {
            id: menuMas
            Repeater {
                model: mas._entradas
                ElementoMenu {
                    required property var modelData
                    text: modelData.texto
                    icono: modelData.icono
                    onTriggered: modelData.accion()
                }
            }
        }
    }
}
