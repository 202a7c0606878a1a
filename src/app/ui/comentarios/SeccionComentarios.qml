pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The comment thread of a song. Inline (`enHoja` off) it is the writing
// area and then the comments, laid out in the surrounding page's scrolling;
// in a sheet the comments scroll in the height left above the writing
// area. Reading needs no account; writing and reporting do.
Item {
    id: seccion
    objectName: "seccionComentarios"
    property int idCancion: 0
    property bool enHoja: false
    // Space kept under the writing area in the sheet form.
    property real margenInferior: 0
    // The author's profile is about to open (a sheet closes first).
    signal abriendoPerfil()

    implicitHeight: enHoja ? 0 : columna.implicitHeight

    HiloComentarios { id: hilo }
    RedaccionComentario { id: redaccionActual }

    // The thread is asked for once the section knows its song. Set here,
    // not bound: a binding would follow only after this handler has run.
    function _ponerCancion() {
        hilo.cancion = idCancion
        redaccionActual.cancion = idCancion
        if (idCancion > 0)
            _recargar()
    }
    Component.onCompleted: _ponerCancion()
    onIdCancionChanged: _ponerCancion()
    // Which comments are one's own depends on who is signed in.
    readonly property real _usuario: { Menus.revisionSesion; return Menus.idUsuario() }
    on_UsuarioChanged: if (idCancion > 0) _recargar()

    function _recargar() { return Tareas.promesa(hilo.recargar()) }

    function _responder(comentario) {
        redaccionActual.responder(comentario)
        escritura.campo.area.forceActiveFocus()
        LogicaVistas.mostrarEntero(escritura.campo)
    }

    function _enviar() {
        if (!redaccionActual.empezar(escritura.campo.text))
            return
        Menus.exigirSesion(seccion, "Inicia sesión para comentar.").then((si) => {
            if (!seccion)
                return
            if (!si) {
                redaccionActual.abandonar()
                return
            }
            Tareas.promesa(redaccionActual.enviar()).then((r) => {
                if (!seccion)
                    return
                if (!r.ok) {
                    Avisos.aviso(r.mensaje)
                    return
                }
                escritura.campo.text = ""
                escritura.campo.area.focus = false
                seccion._recargar()
            })
        })
    }

    function _denunciar(comentario) {
        Menus.exigirSesion(seccion).then((si) => {
            if (!si || !seccion)
                return
            const dialogo = componenteDenuncia.createObject(seccion)
            dialogo.elegido.connect((motivo) => {
                if (motivo === "")
                    return
                Tareas.promesa(hilo.denunciar(comentario.id, motivo)).then((r) => {
                    if (seccion)
                        Avisos.aviso(r.ok ? r.valor : r.mensaje)
                })
            })
            dialogo.open()
        })
    }

    function _abrirPerfil(usuario) {
        abriendoPerfil()
        Pantallas.abrirPerfil(usuario)
    }

    Component {
        id: componenteDenuncia
        DialogoDenuncia {}
    }

    // One row of the thread, with the actions it offers.
    Component {
        id: componenteFila
        FilaComentario {
            required property bool conResponder
            required property bool conDenunciar
            width: parent ? parent.width : 0
            alResponder: conResponder ? seccion._responder : null
            alDenunciar: conDenunciar ? seccion._denunciar : null
            alAbrirPerfil: seccion._abrirPerfil
        }
    }

    // What shows instead of rows: progress, the retry, or the empty text.
    component EstadoHilo: Item {
        implicitHeight: hilo.estado === "lista" ? 0 : 96
        visible: hilo.estado !== "lista"
        MarcaProgreso {
            objectName: "progresoComentarios"
            anchors.centerIn: parent
            visible: hilo.estado === "cargando"
        }
        BotonTexto {
            objectName: "reintentarComentarios"
            anchors.centerIn: parent
            visible: hilo.estado === "error"
            icono: "refresh"
            text: "Reintentar"
            Accessible.name: "Reintentar cargar los comentarios"
            onClicked: seccion._recargar()
        }
        Texto {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            visible: hilo.estado === "vacio"
            text: "Nadie ha comentado todavía. ¡Sé el primero!"
            color: Tema.textoApagado
            font: Tema.cuerpoMediano
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    // Inline: the writing area, then the rows.
    Column {
        id: columna
        width: parent.width
        spacing: Tema.espacioM
        visible: !seccion.enHoja

        Item {
            id: ranuraArriba
            width: parent.width
            height: seccion.enHoja ? 0 : escritura.height
        }
        EstadoHilo { width: parent.width }
        Column {
            width: parent.width
            Repeater {
                model: seccion.enHoja ? null : hilo
                delegate: componenteFila
            }
        }
    }

    // In a sheet: the rows scroll above the writing area.
    ListView {
        id: lista
        objectName: "listaComentarios"
        visible: seccion.enHoja
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: seccion.enHoja ? Math.max(0, escritura.y - 8) : 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: seccion.enHoja ? hilo : null
        delegate: componenteFila
    }
    EstadoHilo {
        visible: seccion.enHoja && hilo.estado !== "lista"
        anchors.centerIn: lista
        width: lista.width
    }

    EscrituraComentario {
        id: escritura
        // Inside the column inline, so Tab reaches the field before the rows.
        parent: seccion.enHoja ? seccion : ranuraArriba
        redaccion: redaccionActual
        width: parent ? parent.width : 0
        y: seccion.enHoja ? seccion.height - height - seccion.margenInferior : 0
        onEnviar: seccion._enviar()
    }
}
