import QtQuick
import Brisalumen

// The play queue: the song playing now, then the songs that follow, which
// move by their handle, go with a leftward swipe (or Delete) and play at
// once with a tap. Everything shown comes from the handler.
Item {
    id: panel
    objectName: "panelCola"

    readonly property var actual: MusicHandler.actual
    readonly property int indice: MusicHandler.indice
    readonly property var siguientes: MusicHandler.siguientes
    readonly property bool vacia: !MusicHandler.hayCola || indice < 0
    readonly property int k: siguientes ? siguientes.cuenta : 0

    Texto {
        objectName: "colaVacia"
        visible: panel.vacia
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "La cola está vacía."
        color: Tema.textoSecundario
        font.pixelSize: Tema.tamanoNormal
    }

    // Saves the whole queue (played songs, the current one, those that
    // follow) as a new playlist of the signed-in user.
    function guardarColaComoPlaylist() {
        const copia = MusicHandler.copiaCola()
        if (copia.length === 0)
            return Promise.resolve()
        return Menus.exigirSesion(panel, "Inicia sesión para guardar la cola como playlist.").then((si) => {
            if (!si || !Menus.conSesion() || !panel)
                return
            return Menus.crearPlaylist(panel).then((playlist) => {
                if (!playlist)
                    return
                Avisos.aviso(LogicaCola.avisoGuardando(copia.length, playlist.title))
                return Tareas.promesa(LogicaCola.guardarEnPlaylist(playlist.id, copia)).then((r) => {
                    if (!panel)
                        return
                    return Menus.refrescarBiblioteca().then(() => {
                        if (panel)
                            Avisos.aviso(LogicaCola.avisoGuardadas(r.ok ? r.valor : 0, playlist.title))
                    })
                })
            })
        })
    }

    function abrirOpciones(boton) {
        const opciones = [
            { icono: "shuffle", texto: "Mezclar lo que viene", accion: () => MusicHandler.mezclarRestantes() },
            { icono: "playlist_add", texto: "Guardar como playlist", accion: () => panel.guardarColaComoPlaylist() },
            { icono: "clear_all", texto: "Quitar lo que viene después", accion: () => MusicHandler.vaciarCola() }
        ]
        return Menus.mostrarMenu(boton, opciones, null, { x: boton.width / 2, y: boton.height })
    }

    ListView {
        id: vista
        objectName: "listaCola"
        visible: !panel.vacia
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: panel.vacia ? null : panel.siguientes
        readonly property real altoFila: 64
        // The row being dragged and the gap it hangs over (-1: none).
        property int arrastrada: -1
        property int hueco: -1
        // A short queue still drags and bounces (its content is not the
        // list's height, so the list flicks).
        footer: Item { width: vista.width; height: 16 }

        header: Column {
            width: vista.width
            topPadding: 4
            bottomPadding: 4
            spacing: 0

            Item {
                width: parent.width
                height: 48
                Texto {
                    objectName: "sonandoAhora"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Sonando ahora"
                    encabezado: true
                    font.pixelSize: Tema.tamanoDestacado
                    font.weight: 900
                }
                BotonIcono {
                    id: opciones
                    objectName: "opcionesCola"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    icono: "more_vert"
                    sugerencia: "Opciones de la cola"
                    onClicked: panel.abrirOpciones(opciones)
                }
            }

            SongTile {
                objectName: "filaActual"
                x: 8
                width: parent.width - 16
                cancion: panel.actual
                conPortada: true
                alTocar: () => MusicHandler.alternarVista()
            }

            Texto {
                objectName: "encabezadoSiguientes"
                x: 16
                width: parent.width - 32
                topPadding: 18
                bottomPadding: 2
                text: LogicaCola.encabezado(panel.k, MusicHandler.origen)
                encabezado: true
                font.pixelSize: Tema.tamanoFila
                font.weight: 800
                elide: Text.ElideRight
            }
            Texto {
                objectName: "cuentaSiguientes"
                visible: panel.k > 0
                x: 16
                width: parent.width - 32
                bottomPadding: 6
                text: LogicaCola.cuenta(panel.k, MusicHandler.segundosRestantesCola)
                color: Tema.textoSecundario
                font.pointSize: 9.375 // 12.5 logical pixels
            }
            Texto {
                objectName: "sigueAutoplay"
                visible: panel.k === 0 && MusicHandler.autoplay
                x: 16
                width: parent.width - 32
                topPadding: 4
                wrapMode: Text.Wrap
                text: "Al acabar seguirán sonando canciones parecidas."
                color: Tema.textoSecundario
                font.pointSize: 9.375 // 12.5 logical pixels
            }
        }

        delegate: FilaCola {
            lista: vista
            indiceActual: panel.indice
        }

        // While a row is dragged near an edge the list scrolls by itself:
        // 50 pixels a second for every pixel the pointer is into the edge.
        property real _bordeRaton: 0
        readonly property real _zonaBorde: 48
        function _exceso() {
            if (arrastrada < 0)
                return 0
            if (_bordeRaton < _zonaBorde)
                return -(_zonaBorde - _bordeRaton)
            if (_bordeRaton > height - _zonaBorde)
                return _bordeRaton - (height - _zonaBorde)
            return 0
        }
        Timer {
            id: autoDesplazar
            interval: 16
            repeat: true
            running: vista.arrastrada >= 0 && vista._exceso() !== 0
            onTriggered: {
                const paso = 50 * vista._exceso() * interval / 1000
                const minimo = vista.originY
                const maximo = Math.max(minimo, vista.originY + vista.contentHeight - vista.height)
                vista.contentY = Math.max(minimo, Math.min(maximo, vista.contentY + paso))
                vista.desplazado()
            }
        }
        signal desplazado()
    }
}
