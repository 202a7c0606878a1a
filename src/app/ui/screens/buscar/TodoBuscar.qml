pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// Every kind of result on one page: the best result and the first songs,
// then strips of playlists, artists and albums, then the first users.
// Each heading leads to its kind alone.
Flickable {
    id: todo
    objectName: "todoBuscar"
    required property EstadoBuscar estado
    readonly property bool ladoALado: LogicaBuscar.ladoALado(Window.window ? Window.window.width : width)

    contentHeight: columna.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse
        onWheel: (e) => {
            const maximo = Math.max(0, todo.contentHeight - todo.height)
            todo.contentY = Math.max(0, Math.min(maximo, todo.contentY - e.angleDelta.y))
        }
    }

    Column {
        id: columna
        width: todo.width
        spacing: Tema.espacio2xl
        topPadding: Tema.espacioXs
        bottomPadding: Tema.espacio5xl

        Grid {
            id: canciones
            x: 16
            width: parent.width - 32
            visible: todo.estado.canciones.length > 0
            columns: todo.ladoALado ? 2 : 1
            columnSpacing: Tema.espacio4xl
            rowSpacing: Tema.espacio2xl
            readonly property real anchoMejor: todo.ladoALado ? (width - columnSpacing) * 2 / 5 : width
            readonly property real anchoCanciones: todo.ladoALado ? (width - columnSpacing) * 3 / 5 : width

            Column {
                width: canciones.anchoMejor
                spacing: Tema.espacioS
                Titular { width: parent.width; titulo: "Mejor resultado" }
                // A card per first song: it goes with its song, and never
                // sees the results emptied under it.
                Repeater {
                    model: todo.estado.canciones.length > 0 ? [todo.estado.canciones[0]] : []
                    MejorResultado {
                        required property var modelData
                        width: canciones.anchoMejor
                        cancion: modelData
                        alTocar: () => todo.estado.tocar(0)
                    }
                }
            }
            Column {
                width: canciones.anchoCanciones
                spacing: Tema.espacio3xs
                Titular { width: parent.width; titulo: "Canciones" }
                Repeater {
                    model: todo.estado.primerasCanciones
                    SongTile {
                        required property var modelData
                        required property int index
                        width: parent.width
                        cancion: modelData
                        conPortada: true
                        alTocar: () => todo.estado.tocar(index)
                    }
                }
            }
        }
        BotonContorno {
            objectName: "verTodasLasCanciones"
            x: 16
            visible: todo.estado.verTodasLasCanciones
            text: "Ver todas las canciones"
            onClicked: todo.estado.cambiarTipo("songs")
        }

        Tira {
            titulo: "Playlists"
            clave: "playlists"
            clase: "playlist"
            lista: todo.estado.playlists
            alto: 236
        }
        Tira {
            titulo: "Artistas"
            clave: "artists"
            clase: "artista"
            lista: todo.estado.artistas
            alto: 200
        }
        Tira {
            titulo: "Álbumes"
            clave: "albums"
            clase: "album"
            lista: todo.estado.albumes
            alto: 236
        }

        Column {
            x: 16
            width: parent.width - 32
            visible: todo.estado.usuarios.length > 0
            spacing: Tema.espacio3xs
            Titular {
                width: parent.width
                titulo: "Usuarios"
                alVerTodo: () => todo.estado.cambiarTipo("users")
            }
            Repeater {
                model: todo.estado.primerosUsuarios
                FilaUsuario {
                    required property var modelData
                    width: parent.width
                    perfil: modelData
                }
            }
        }
    }

    component Tira: Column {
        id: tira
        property string titulo
        property string clave
        property string clase
        property var lista: []
        property real alto
        width: columna.width
        visible: lista.length > 0
        Titular {
            x: 16
            width: parent.width - 32
            titulo: tira.titulo
            alVerTodo: () => todo.estado.cambiarTipo(tira.clave)
        }
        Carrusel {
            width: parent.width
            alto: tira.alto
            model: tira.lista
            delegate: TarjetaResultado {
                required property var modelData
                clase: tira.clase
                dato: modelData
            }
        }
    }
}
