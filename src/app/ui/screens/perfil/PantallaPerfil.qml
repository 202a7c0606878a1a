pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A user's public profile, looked up by user name.
Cargando {
    id: pantalla
    objectName: "pantallaPerfil"
    required property string usuario
    cargar: () => LogicaPerfil.cargar(usuario)
    contenido: Component {
        PaginaPerfil { usuario: pantalla.usuario }
    }
}
