pragma Singleton
import QtQuick
import Brisalumen

// Opens the screens that songs, collections and links lead to, on the
// current tab. A screen not part of this build is skipped with a warning.
QtObject {
    function _abrir(nombre, propiedades) {
        const direccion = AppNav.vista(nombre)
        if (direccion.toString() === "") {
            console.warn("Pantalla no disponible:", nombre)
            return null
        }
        return AppNav.abrir(direccion, propiedades)
    }

    function abrirCancion(id) { return _abrir("PantallaCancion", { idCancion: id }) }
    function abrirPlaylist(id) { return _abrir("PantallaPlaylist", { idPlaylist: id }) }
    function abrirAlbum(id) { return _abrir("PantallaAlbum", { idAlbum: id }) }
    function abrirArtista(nombre) { return _abrir("PantallaArtista", { nombre: nombre }) }
    function abrirObra(obra) { return _abrir("PantallaObra", { obra: obra }) }
    function abrirTipo(tipo) { return _abrir("PantallaTipo", { tipo: tipo }) }
    function abrirLista(titulo, canciones, color) {
        return _abrir("PantallaLista", { titulo: titulo, canciones: canciones, color: color })
    }
    function abrirPerfil(usuario) { return _abrir("PantallaPerfil", { usuario: usuario }) }
    function abrirFavoritas() { return _abrir("PantallaFavoritas", {}) }
    function abrirHistorial() { return _abrir("PantallaHistorial", {}) }
    function abrirDescargas() { return _abrir("PantallaDescargas", {}) }

    // Opens a link of the service inside the program when it names a song,
    // playlist, album or user; anything else goes to the system browser.
    function abrirEnlace(enlace) {
        const d = Enlaces.destino(enlace)
        switch (d.tipo) {
        case "cancion": return abrirCancion(d.id)
        case "playlist": return abrirPlaylist(d.id)
        case "album": return abrirAlbum(d.id)
        case "usuario": return abrirPerfil(d.usuario)
        default:
            Enlaces.abrirFuera(enlace)
            return null
        }
    }
}
