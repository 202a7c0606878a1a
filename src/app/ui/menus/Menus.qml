pragma Singleton
import QtQuick
import Brisalumen

// Everything that can be done with one song, and the sign-in gate and
// playlist dialogs that the song menu and other views share. Every
// operation gives a promise; notices appear only while the view that asked
// is still there.
QtObject {
    id: menus

    readonly property string motivoPorDefecto: "Para esto necesitas tu cuenta de Brisalumen Music."

    function _vive(vista) { return vista !== null && vista !== undefined }

    // Bumped on every session change, for bindings that read the session
    // through the functions below.
    property int revisionSesion: 0
    property Connections _sesion: Connections {
        target: Session
        function onChanged() { menus.revisionSesion++ }
    }
    function conSesion() { return !!Session.user }
    // The signed-in user's id, 0 when signed out.
    function idUsuario() { return Session.user ? Session.user.id : 0 }
    function mias() { return Session.mias }
    function esFavorita(id) { return Session.esFavorita(id) }

    // Toggles a song's favourite mark after the sign-in gate; with
    // `conAviso` says what happened. A failure shows its message.
    function alternarFavorita(vista, cancion, conAviso) {
        return exigirSesion(vista).then((si) => {
            if (!si || !_vive(vista))
                return
            return promesa(AccionesCancion.alternarFavorita(cancion)).then((r) => {
                if (!r.ok)
                    _aviso(vista, r.mensaje)
                else if (conAviso)
                    _aviso(vista, r.valor ? "Añadida a tus favoritas" : "Quitada de tus favoritas")
            })
        })
    }

    function promesa(tarea) { return Tareas.promesa(tarea) }

    function _aviso(vista, texto) {
        if (_vive(vista))
            Avisos.aviso(texto)
    }

    function _crear(archivo, padre, propiedades) {
        const componente = Qt.createComponent(archivo)
        if (componente.status !== Component.Ready) {
            console.warn(componente.errorString())
            return null
        }
        return componente.createObject(padre, propiedades || {})
    }

    // The sign-in gate: true at once with a user; else asks, opens the
    // login screen and gives whether a user is signed in afterwards.
    function exigirSesion(vista, motivo) {
        return new Promise((resolver) => {
            if (conSesion()) {
                resolver(true)
                return
            }
            const dialogo = _crear("DialogoSesion.qml", vista, { motivo: motivo || motivoPorDefecto })
            if (!dialogo) {
                resolver(false)
                return
            }
            dialogo.respondido.connect((si) => {
                if (!si || !_vive(vista)) {
                    resolver(false)
                    return
                }
                const login = AppNav.vista("PantallaLogin")
                const pagina = String(login) !== "" ? AppNav.abrirEnRaiz(login, {}) : null
                if (!pagina) {
                    resolver(_vive(vista) && conSesion())
                    return
                }
                // QML offers no `destroyed` to connect to: go on once the
                // login screen has left the root stack.
                const raiz = AppNav.raiz
                const profundidad = raiz.depth
                const alCambiar = () => {
                    if (raiz.depth >= profundidad)
                        return
                    raiz.depthChanged.disconnect(alCambiar)
                    resolver(_vive(vista) && conSesion())
                }
                raiz.depthChanged.connect(alCambiar)
            })
            dialogo.open()
        })
    }

    // Shows the entries as a pop-up at the mouse in the wide layout, else
    // as a bottom sheet under the header ({componente, datos}: a Component
    // and its initial properties); runs the chosen entry's action and
    // settles when it has finished. `punto` ({x, y} in `vista`; `raton`
    // false for a touch) is where it was asked for: a right click, the
    // button that opens it; without it, the last pointer-down.
    function mostrarMenu(vista, opciones, cabecera, punto) {
        return new Promise((resolver) => {
            const puntero = AppNav.ultimoPuntero
            const ventana = vista && vista.Window ? vista.Window.window : null
            const ancho = ventana ? ventana.width : 0
            const tactil = puntero.valido && puntero.dispositivo !== 1 // QInputDevice::Mouse
            const dado = !!punto && !!ventana
            const donde = dado ? vista.mapToItem(null, punto.x, punto.y) : puntero.posicion
            const raton = dado ? (punto.raton !== undefined ? punto.raton : !tactil)
                               : puntero.valido && !tactil
            let menu
            if (raton && ancho >= Tema.anchoAmplio) {
                menu = _crear("MenuCancionEmergente.qml", ventana.contentItem, { opciones: opciones })
                if (menu)
                    menu.abrirEn(Qt.point(donde.x, donde.y))
            } else {
                menu = _crear("HojaMenuCancion.qml", vista, { opciones: opciones, cabecera: cabecera || null })
                if (menu)
                    menu.open()
            }
            if (!menu) {
                resolver()
                return
            }
            menu.elegida.connect((i) => {
                if (i < 0) {
                    resolver()
                    return
                }
                Promise.resolve(opciones[i].accion()).then(() => resolver(), () => resolver())
            })
        })
    }

    function textoError(error) {
        if (error && error.mensaje !== undefined)
            return error.mensaje
        return String(error)
    }

    // The song menu of `cancion`; `contexto` is the playlist being shown;
    // `punto` ({x, y} in `vista`, optional) is where it was asked for.
    function menuCancion(vista, cancion, contexto, punto) {
        const favorita = esFavorita(cancion.id)
        const descarga = Downloads.descargada(cancion.id) ? "descargada"
                         : Downloads.bajando(cancion.id) ? "bajando" : ""
        const conCola = MusicHandler.hayCola
        const entradas = AccionesCancion.entradas(cancion, favorita, descarga, contexto !== undefined && contexto !== null)
        const acciones = {
            favorita: () => alternarFavorita(vista, cancion, true),
            playlist: () => elegirPlaylist(vista, cancion),
            siguiente: () => {
                MusicHandler.anadirSiguiente(cancion)
                if (conCola)
                    _aviso(vista, "Sonará a continuación")
            },
            cola: () => {
                MusicHandler.anadirAlFinal(cancion)
                if (conCola)
                    _aviso(vista, "Añadida a la cola")
            },
            quitarDescarga: () => promesa(Downloads.borrarVista(cancion.id)),
            descargar: () => promesa(Downloads.descargarVista(cancion)).then((r) => {
                _aviso(vista, r.ok ? "«" + cancion.title + "» ya está en el dispositivo"
                                     : "No se pudo descargar «" + cancion.title + "»")
            }),
            // A screen's task settles only when the screen closes: not awaited.
            detalles: () => { Pantallas.abrirCancion(cancion.id) },
            album: () => { Pantallas.abrirAlbum(cancion.albumId) },
            artista: () => { Pantallas.abrirArtista(cancion.artist) },
            radio: () => promesa(PeticionesCancion.radio(cancion)).then((r) => {
                if (!r.ok)
                    _aviso(vista, r.mensaje)
            }),
            quitarPlaylist: () => promesa(PeticionesCancion.quitarDePlaylist(contexto.playlist.id, cancion.id)).then((r) => {
                if (!r.ok) {
                    _aviso(vista, r.mensaje)
                    return
                }
                if (contexto.alQuitar)
                    return contexto.alQuitar()
            }),
            comentarios: () => { verComentarios(vista, cancion) },
            compartir: () => compartir(vista, "/song/" + cancion.id)
        }
        const opciones = entradas.map((e) => ({ icono: e.icono, texto: e.texto, color: e.color, accion: acciones[e.clave] }))
        return mostrarMenu(vista, opciones, { componente: Qt.createComponent("CabeceraMenuCancion.qml"),
                                              datos: { cancion: cancion } }, punto)
    }

    // The song's comments in a sheet over the current screen. The sheet
    // belongs to the window, so it outlives the row or menu that opened it.
    function verComentarios(vista, cancion) {
        const ventana = vista && vista.Window ? vista.Window.window : null
        const hoja = _crear("HojaComentarios.qml", ventana ? ventana.contentItem : vista, { cancion: cancion })
        if (hoja)
            hoja.open()
        return hoja
    }

    // "Nueva playlist": gives the created playlist, or null.
    function crearPlaylist(vista) {
        return new Promise((resolver) => {
            const dialogo = _crear("DialogoNuevaPlaylist.qml", vista, {})
            if (!dialogo) {
                resolver(null)
                return
            }
            dialogo.terminado.connect((confirmado, nombre, publica) => {
                const limpio = nombre.trim()
                if (!confirmado || limpio === "") {
                    resolver(null)
                    return
                }
                PeticionesCancion.crearPlaylist(limpio, publica).then((r) => {
                    if (!r.ok) {
                        _aviso(vista, r.mensaje)
                        resolver(null)
                        return
                    }
                    if (_vive(vista))
                        refrescarBiblioteca()
                    resolver(r.valor)
                })
            })
            dialogo.open()
        })
    }

    // "Añadir a una playlist": one of the user's playlists, or a new one.
    function elegirPlaylist(vista, cancion) {
        return exigirSesion(vista, "Inicia sesión para guardar canciones en tus playlists.").then((si) => {
            if (!si || !_vive(vista))
                return
            return new Promise((resolver) => {
                const hoja = _crear("HojaElegirPlaylist.qml", vista, {})
                if (!hoja) {
                    resolver()
                    return
                }
                hoja.elegida.connect((playlist) => {
                    PeticionesCancion.anadirAPlaylist(playlist.id, cancion.id).then((r) => {
                        if (!r.ok)
                            _aviso(vista, r.mensaje)
                        else
                            _aviso(vista, (r.valor ? "Ya estaba en «" : "Añadida a «") + playlist.title + "»")
                        refrescarBiblioteca()
                        resolver()
                    })
                })
                hoja.nueva.connect(() => {
                    crearPlaylist(vista).then((nueva) => {
                        if (!nueva) {
                            resolver()
                            return
                        }
                        PeticionesCancion.anadirAPlaylist(nueva.id, cancion.id).then(() => {
                            refrescarBiblioteca()
                            if (hoja && hoja.opened)
                                hoja.close()
                            _aviso(vista, "Añadida a «" + nueva.title + "»")
                            resolver()
                        })
                    })
                })
                hoja.cerrada.connect(() => resolver())
                hoja.open()
            })
        })
    }

    // Settles once the session has read the library again.
    function refrescarBiblioteca() {
        return promesa(AccionesCancion.refrescarBiblioteca())
    }

    // The keyboard help and the notes of a version (the latest notes when
    // none is given): each settles when its dialog closes. While one is
    // open, asking again gives the same dialog.
    function mostrarAtajos(vista) {
        return _dialogoUnico("DialogoAtajos.qml", vista, {}, "atajos")
    }
    function mostrarNovedades(vista, version) {
        return _dialogoUnico("DialogoNovedades.qml", vista, { version: version || "" }, "novedades")
    }
    property var _abiertos: ({})
    function _dialogoUnico(archivo, vista, propiedades, clave) {
        return new Promise((resolver) => {
            const abierto = _abiertos[clave]
            if (abierto) {
                abierto.terminado.connect(() => resolver())
                return
            }
            const dialogo = _vive(vista) ? _crear(archivo, vista, propiedades) : null
            if (!dialogo) {
                resolver()
                return
            }
            _abiertos[clave] = dialogo
            dialogo.terminado.connect(() => {
                if (_abiertos[clave] === dialogo)
                    delete _abiertos[clave]
                resolver()
            })
            dialogo.open()
        })
    }

    // Copies the full link of a path and says so.
    function compartir(vista, ruta) {
        const completo = Enlaces.copiarEnlace(ruta)
        _aviso(vista, "Enlace copiado: " + completo)
        return Promise.resolve()
    }
}
