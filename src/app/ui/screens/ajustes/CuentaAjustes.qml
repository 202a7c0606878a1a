import QtQuick
import Brisalumen

// "Cuenta": the sign-in for a guest; the account with its sign-out and the
// web profile for a signed-in user.
SeccionAjustes {
    id: cuenta
    // The settings page, which must still be shown for a late notice.
    property Item vista: null
    readonly property bool _conSesion: Session.conectado
    readonly property var _usuario: Session.user

    titulo: "Cuenta"

    FilaAjuste {
        objectName: "filaIniciarSesion"
        visible: !cuenta._conSesion
        icono: "login"
        titulo: "Iniciar sesión"
        subtitulo: "Para tener tus favoritas y playlists"
        pulsable: true
        onPulsada: {
            const login = AppNav.vista("PantallaLogin")
            if (String(login) !== "")
                AppNav.abrirEnRaiz(login, {})
        }
    }

    FilaAjuste {
        objectName: "filaCuenta"
        visible: cuenta._conSesion
        titulo: cuenta._usuario ? cuenta._usuario.displayName : ""
        tituloNegrita: true
        subtitulo: cuenta._usuario ? LogicaAjustes.subtituloCuenta(cuenta._usuario.username, cuenta._usuario.email) : ""
        imagen: Avatar {
            anchors.centerIn: parent
            lado: 40
            direccion: cuenta._usuario ? cuenta._usuario.avatar : ""
            inicial: LogicaAjustes.inicial(cuenta._usuario ? cuenta._usuario.displayName : "")
            colorInicial: Tema.acento
        }
        BotonTexto {
            objectName: "botonCerrarSesion"
            text: "Cerrar sesión"
            onClicked: {
                const vista = cuenta.vista
                Tareas.promesa(Session.cerrarSesion()).then(() => {
                    if (vista && vista.visible)
                        Avisos.aviso(vista, "Has cerrado la sesión")
                })
            }
        }
    }

    FilaAjuste {
        objectName: "filaEditarPerfil"
        visible: cuenta._conSesion
        icono: "open_in_new"
        titulo: "Editar perfil en la web"
        pulsable: true
        onPulsada: Enlaces.abrirFuera("/perfil")
    }
}
