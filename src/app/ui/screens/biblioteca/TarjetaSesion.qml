import QtQuick
import Brisalumen

// The invitation to sign in shown to guests below their entries.
Rectangle {
    id: tarjeta
    objectName: "tarjetaSesion"
    implicitHeight: columna.implicitHeight + 48
    radius: 16
    color: Tema.relleno

    Column {
        id: columna
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: Tema.espacioM
        Icono {
            anchors.horizontalCenter: parent.horizontalCenter
            nombre: "library_music"
            lado: 48
            color: Tema.acento
        }
        Texto {
            width: parent.width
            encabezado: true
            horizontalAlignment: Text.AlignHCenter
            text: "Guarda tu música"
            font: Tema.tituloGrande
        }
        Texto {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Inicia sesión para tener tus favoritas, tus playlists y tu historial en todos tus dispositivos."
            font: Tema.cuerpoMediano
            color: Tema.textoSecundario
        }
        BotonRelleno {
            objectName: "botonIniciarSesionBiblioteca"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Iniciar sesión"
            onClicked: {
                const login = AppNav.vista("PantallaLogin")
                if (String(login) !== "")
                    AppNav.abrirEnRaiz(login, {})
            }
        }
    }
}
