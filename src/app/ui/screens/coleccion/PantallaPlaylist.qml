pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A playlist, with its owner's actions (edit, duplicate, delete, reorder)
// and the follow button for everybody else.
Cargando {
    id: pantalla
    objectName: "pantallaPlaylist"
    required property int idPlaylist
    cargar: () => CargasColeccion.playlist(idPlaylist)
    contenido: Component {
        Coleccion {
            id: vista
            property var valor
            property var recargar
            readonly property var _p: valor.playlist
            readonly property bool _conSesion: { Menus.revisionSesion; return Menus.conSesion() }

            titulo: _p.title
            etiqueta: LogicaColecciones.etiquetaPlaylist(_p)
            subtitulo: LogicaColecciones.subtituloPlaylist(_p)
            descripcion: _p.description
            portada: Component {
                Mosaico {
                    playlist: vista._p
                    lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
                    radio: 8
                }
            }
            canciones: valor.songs
            origen: "Playlist «" + _p.title + "»"
            conPortadas: true
            contexto: ({ playlist: vista._p, alQuitar: () => vista.recargar() })
            alRefrescar: recargar
            enlace: LogicaColecciones.enlacePlaylist(_p)
            alReordenar: _p.isOwner ? (canciones) => vista._ordenar(canciones) : null
            acciones: LogicaColecciones.conBotonSeguir(_p, _conSesion) ? [seguir] : []
            opciones: LogicaColecciones.opcionesPlaylist(_p, _conSesion, valor.songs.length).map((clave) => vista._opcion(clave))

            Component {
                id: seguir
                BotonSeguirPlaylist { playlist: vista._p; alCambiar: () => Menus.refrescarBiblioteca() }
            }

            // Settles with the save's result once the list has reloaded.
            function _ordenar(lista) {
                return Tareas.promesa(CargasColeccion.ordenarPlaylist(_p.id, lista.map((c) => c.id))).then((r) =>
                    r.ok && vista ? vista.recargar().then(() => r) : r)
            }

            function _opcion(clave) {
                switch (clave) {
                case "editar":
                    return { icono: "edit", texto: "Editar", accion: () => vista._editar() }
                case "duplicar":
                    return { icono: "content_copy", texto: LogicaColecciones.textoDuplicar(_p), accion: () => vista._duplicar() }
                case "perfil":
                    return { icono: "person", texto: "Ver perfil de " + _p.owner, accion: () => Pantallas.abrirPerfil(_p.ownerUsername !== "" ? _p.ownerUsername : _p.owner) }
                default:
                    return { icono: "delete", texto: "Borrar playlist", accion: () => vista._borrar() }
                }
            }

            function _editar() {
                const c = Qt.createComponent("DialogoEditarPlaylist.qml")
                const d = c.status === Component.Ready ? c.createObject(vista, { playlist: _p }) as DialogoEditarPlaylist : null
                if (!d)
                    return
                d.actualizada.connect(() => {
                    if (!vista)
                        return
                    vista.recargar().then(() => Menus.refrescarBiblioteca())
                })
                d.open()
            }

            function _duplicar() {
                CargasColeccion.duplicarPlaylist(_p.id).then((r) => {
                    if (!r.ok) {
                        Avisos.aviso(r.mensaje)
                        return
                    }
                    Menus.refrescarBiblioteca()
                    if (vista)
                        Avisos.aviso("Copia creada: «" + r.valor.title + "»")
                    Pantallas.abrirPlaylist(r.valor.id)
                })
            }

            function _borrar() {
                const c = Qt.createComponent("DialogoBorrarPlaylist.qml")
                const d = c.status === Component.Ready ? c.createObject(vista, { titulo: _p.title }) : null
                if (!d)
                    return
                d.confirmado.connect(() => {
                    CargasColeccion.borrarPlaylist(_p.id).then((r) => {
                        if (!r.ok) {
                            Avisos.aviso(r.mensaje)
                            return
                        }
                        Menus.refrescarBiblioteca()
                        const pila = AppNav.actual()
                        if (vista && pila)
                            pila.pop()
                    })
                })
                d.open()
            }
        }
    }
}
