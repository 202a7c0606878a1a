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
    leftMargin: 16
    rightMargin: 16
    bottomMargin: 32
    delegate: FilaUsuario {
        required property var modelData
        width: ListView.view.width - lista.leftMargin - lista.rightMargin
        perfil: modelData
    }
}
