import QtQuick
import Brisalumen

// The queue's head: "Sonando ahora" with the queue's options, the song
// playing, and what follows it. The head of the queue's list: it reads the
// handler itself, as a list's header cannot reach the ids around the list.
Column {
    id: cabecera
    readonly property var _siguientes: MusicHandler.siguientes
    readonly property int _k: _siguientes ? _siguientes.cuenta : 0

    // Saves the whole queue (played songs, the current one, those that
    // follow) as a new playlist of the signed-in user.
    function guardarColaComoPlaylist() {
        const copia = MusicHandler.copiaCola()
        if (copia.length === 0)
            return Promise.resolve()
        return Menus.exigirSesion(cabecera, "Inicia sesión para guardar la cola como playlist.").then((si) => {
            if (!si || !Menus.conSesion() || !cabecera)
                return
            return Menus.crearPlaylist(cabecera).then((playlist) => {
                if (!playlist)
                    return
                Avisos.aviso(LogicaCola.avisoGuardando(copia.length, playlist.title))
                return Tareas.promesa(LogicaCola.guardarEnPlaylist(playlist.id, copia)).then((r) => {
                    if (!cabecera)
                        return
                    return Menus.refrescarBiblioteca().then(() => {
                        if (cabecera)
                            Avisos.aviso(LogicaCola.avisoGuardadas(r.ok ? r.valor : 0, playlist.title))
                    })
                })
            })
        })
    }

    function abrirOpciones(boton) {
        const opciones = [
            { icono: "shuffle", texto: "Mezclar lo que viene", accion: () => MusicHandler.mezclarRestantes() },
            { icono: "playlist_add", texto: "Guardar como playlist", accion: () => cabecera.guardarColaComoPlaylist() },
            { icono: "clear_all", texto: "Quitar lo que viene después", accion: () => MusicHandler.vaciarCola() }
        ]
        return Menus.mostrarMenu(boton, opciones, null, { x: boton.width / 2, y: boton.height })
    }

    topPadding: Tema.espacio3xs
    bottomPadding: Tema.espacio3xs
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
            font.weight: Font.Black
        }
        BotonIcono {
            id: opciones
            objectName: "opcionesCola"
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioXs
            anchors.verticalCenter: parent.verticalCenter
            icono: "more_vert"
            sugerencia: "Opciones de la cola"
            onClicked: cabecera.abrirOpciones(opciones)
        }
    }

    SongTile {
        objectName: "filaActual"
        x: 8
        width: parent.width - 16
        cancion: MusicHandler.actual
        conPortada: true
        alTocar: () => MusicHandler.alternarVista()
    }

    Texto {
        objectName: "encabezadoSiguientes"
        x: 16
        width: parent.width - 32
        topPadding: Tema.espacio2xl
        bottomPadding: Tema.espacio4xs
        text: LogicaCola.encabezado(cabecera._k, MusicHandler.origen)
        encabezado: true
        font.pixelSize: Tema.tamanoFila
        font.weight: Font.ExtraBold
        elide: Text.ElideRight
    }
    Texto {
        objectName: "cuentaSiguientes"
        visible: cabecera._k > 0
        x: 16
        width: parent.width - 32
        bottomPadding: Tema.espacio2xs
        text: LogicaCola.cuenta(cabecera._k, MusicHandler.segundosRestantesCola)
        color: Tema.textoSecundario
        font.pointSize: 9.375 // 12.5 logical pixels
    }
    Texto {
        objectName: "sigueAutoplay"
        visible: cabecera._k === 0 && MusicHandler.autoplay
        x: 16
        width: parent.width - 32
        topPadding: Tema.espacio3xs
        wrapMode: Text.Wrap
        text: "Al acabar seguirán sonando canciones parecidas."
        color: Tema.textoSecundario
        font.pointSize: 9.375 // 12.5 logical pixels
    }
}
