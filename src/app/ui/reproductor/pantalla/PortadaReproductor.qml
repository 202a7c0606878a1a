import QtQuick
import Brisalumen

// The player's large cover: full size while playing and a little smaller
// while paused; a new song's cover fades in as it grows. A double tap
// pauses or resumes; a quick sideways swipe changes the song, a slow one
// does nothing.
Item {
    id: portada
    objectName: "portadaReproductor"
    property var cancion: null
    property real lado: 320

    implicitWidth: lado
    implicitHeight: lado

    Accessible.role: Accessible.Graphic
    Accessible.name: cancion ? "Portada de «" + cancion.title + "»" : ""

    Item {
        id: cuadro
        anchors.fill: parent
        scale: MusicHandler.sonando ? 1 : 0.88
        Behavior on scale {
            NumberAnimation { duration: Tema.duracionEscalaPortada; easing.type: Easing.OutBack }
        }

        Resplandor {
            anchors.fill: parent
            anchors.topMargin: Tema.espacioXl
            anchors.bottomMargin: -16
            glowRadius: 24
            color: Tema.sombraPortadaReproductor
            cornerRadius: 12 + glowRadius
        }

        CoverCancion {
            id: imagen
            objectName: "portada-actual"
            anchors.fill: parent
            cancion: portada.cancion
            lado: portada.lado
            radio: 12
            transform: Scale {
                id: crecer
                origin.x: imagen.width / 2
                origin.y: imagen.height / 2
            }
        }
    }

    // A new song: its cover fades in while it grows from 0.94.
    readonly property var _id: cancion ? cancion.id : -1
    on_IdChanged: cambio.restart()
    ParallelAnimation {
        id: cambio
        NumberAnimation { target: imagen; property: "opacity"; from: 0; to: 1; duration: Tema.duracionCambioPortada; easing.type: Easing.OutCubic }
        NumberAnimation { target: crecer; properties: "xScale,yScale"; from: 0.94; to: 1; duration: Tema.duracionCambioPortada; easing.type: Easing.OutCubic }
    }

    ZonaGestos {
        objectName: "gestosPortada"
        anchors.fill: parent
        umbralHorizontal: 300
        onDobleToque: MusicHandler.alternarVista()
        onDeslizamiento: (sentido) => {
            if (sentido === "izquierda")
                MusicHandler.skipToNextVista()
            else if (sentido === "derecha")
                MusicHandler.skipToPreviousVista()
        }
    }
}
