import QtQuick
import Brisalumen

// The user's favourites; asked of the service whether or not signed in.
Cargando {
    id: pantalla
    objectName: "pantallaFavoritas"
    cargar: () => CargasColeccion.favoritas()
    contenido: Component {
        Coleccion {
            property var valor
            property var recargar
            titulo: "Tus favoritas"
            etiqueta: "PLAYLIST"
            subtitulo: Session.user ? Session.user.displayName : ""
            color: Tema.acento
            portada: Component {
                PortadaIcono {
                    icono: "favorite"
                    colores: [Tema.acento, Tema.violeta, Tema.secundario]
                    lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
                }
            }
            canciones: valor
            origen: "Tus favoritas"
            conPortadas: true
            alRefrescar: () => recargar().then(() => pantalla ? Menus.refrescarBiblioteca() : undefined)
            textoVacio: "Las canciones que marques con ♥ aparecerán aquí."
        }
    }
}
