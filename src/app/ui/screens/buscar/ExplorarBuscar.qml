pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// What the search tab shows before a query: the recent searches, the way
// into the community playlists and the categories to browse.
Flickable {
    id: explorar
    objectName: "explorarBuscar"
    required property EstadoBuscar estado
    property var alUsar: null

    contentHeight: columna.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    // Drawn afresh: the stored list may have changed while it was away.
    Component.onCompleted: estado.releerHistorial()

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse
        onWheel: (e) => {
            const maximo = Math.max(0, explorar.contentHeight - explorar.height)
            explorar.contentY = Math.max(0, Math.min(maximo, explorar.contentY - e.angleDelta.y))
        }
    }

    Column {
        id: columna
        x: 16
        width: explorar.width - 32
        spacing: Tema.espacioXl
        topPadding: Tema.espacioXs
        bottomPadding: Tema.espacio5xl

        Column {
            width: parent.width
            spacing: Tema.espacioS
            visible: explorar.estado.historial.length > 0

            Item {
                width: parent.width
                height: Math.max(tituloRecientes.implicitHeight, borrar.implicitHeight)
                Texto {
                    id: tituloRecientes
                    encabezado: true
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Búsquedas recientes"
                    font: Tema.tituloGrande
                }
                BotonTexto {
                    id: borrar
                    objectName: "borrarRecientes"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Borrar"
                    colorAcento: Tema.textoSecundario
                    Accessible.name: "Borrar las búsquedas recientes"
                    onClicked: explorar.estado.borrarHistorial()
                }
            }
            Flow {
                width: parent.width
                spacing: Tema.espacioXs
                Repeater {
                    model: explorar.estado.historial
                    Chip {
                        required property string modelData
                        checkable: false
                        accion: true
                        icono: "schedule"
                        text: modelData
                        Accessible.name: "Buscar «" + modelData + "»"
                        onClicked: if (explorar.alUsar) explorar.alUsar.call(null, modelData)
                    }
                }
            }
        }

        TarjetaComunidad {
            width: parent.width
        }

        Texto {
            encabezado: true
            text: "Explorar todo"
            font: Tema.tituloGrande
        }
        Grid {
            id: rejilla
            objectName: "categoriasBuscar"
            readonly property var celda: LogicaBuscar.rejillaCategorias(explorar.Window.window ? explorar.Window.window.width : width, width)
            width: parent.width
            columns: celda.columnas
            spacing: LogicaBuscar.espacioCategorias
            Repeater {
                // The works of the feed as it is when the view is drawn.
                model: { Portada.datos; return LogicaBuscar.categorias() }
                CategoriaBuscar {
                    required property var modelData
                    width: rejilla.celda.anchoCelda
                    height: rejilla.celda.altoCelda
                    categoria: modelData
                }
            }
        }
    }
}
