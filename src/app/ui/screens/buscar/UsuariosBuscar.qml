pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// Users only: one row per user.
ListView {
    id: lista
    objectName: "usuariosBuscar"
    required property EstadoBuscar estado

    model: estado.usuarios
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    leftMargin: Tema.espacioXl
    rightMargin: Tema.espacioXl
    bottomMargin: Tema.espacio5xl
    delegate: FilaUsuario {
        required property var modelData
        width: ListView.view.width - lista.leftMargin - lista.rightMargin
        perfil: modelData
    }
}
