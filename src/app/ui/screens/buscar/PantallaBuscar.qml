pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The root of the "Buscar" tab: the search field, the kind chips once a
// query is long enough, and below them the idle view, the results, a
// progress mark or the error of the latest search.
FocusScope {
    id: pantalla
    objectName: "pantallaBuscar"
    readonly property alias estado: busqueda

    EstadoBuscar { id: busqueda }

    // Ctrl+F. The tab keeps the pages opened above this one (the shell
    // selects it without popping), and a covered field takes no focus.
    function focoBuscador() {
        campo.forceActiveFocus(Qt.ShortcutFocusReason)
    }

    // A recent search: into the field, caret at the end, searched at once.
    function usar(texto) {
        campo.text = texto
        campo.cursorPosition = texto.length
        busqueda.usar(texto)
    }

    // Another view (the settings) may have cleared the recent searches.
    onVisibleChanged: if (visible) busqueda.releerHistorial()

    Column {
        id: cabecera
        width: parent.width
        topPadding: Tema.espacioXl
        spacing: Tema.espacioM

        CampoTexto {
            id: campo
            objectName: "campoBuscar"
            x: 16
            width: parent.width - 32
            focus: true
            icono: "search"
            iconoFinal: text !== "" ? "close" : ""
            sugerenciaFinal: "Borrar la búsqueda"
            placeholderText: "Canciones, playlists, artistas, usuarios…"
            Accessible.name: "Buscar canciones, playlists, artistas y usuarios"
            Accessible.description: placeholderText
            onTextEdited: busqueda.escribir(text)
            onAccepted: busqueda.enviar(text)
            onAccionFinal: {
                text = ""
                busqueda.limpiar()
                forceActiveFocus()
            }
        }

        Flickable {
            id: chips
            objectName: "chipsBuscar"
            width: parent.width
            height: Tema.altoChip
            visible: busqueda.conChips
            contentWidth: filaChips.implicitWidth + 32
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: filaChips
                x: 16
                spacing: Tema.espacioXs
                Repeater {
                    model: LogicaBuscar.tipos
                    // Checkable, so a screen reader hears which is chosen; a
                    // click's own toggle gives way to the state again.
                    Chip {
                        required property var modelData
                        checked: busqueda.tipo === modelData.clave
                        text: modelData.texto
                        onClicked: {
                            busqueda.cambiarTipo(modelData.clave)
                            checked = Qt.binding(() => busqueda.tipo === modelData.clave)
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 4 }
    }

    Item {
        id: cuerpo
        anchors.top: cabecera.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Cargador {
            anchors.fill: parent
            active: busqueda.cuerpo === "explorar"
            visible: active
            sourceComponent: ExplorarBuscar { estado: busqueda; alUsar: (t) => pantalla.usar(t) }
        }
        ErrorReintentar {
            objectName: "errorBuscar"
            anchors.centerIn: parent
            width: parent.width
            visible: busqueda.cuerpo === "error"
            error: busqueda.error
            alReintentar: () => busqueda.reintentar()
        }
        MarcaProgreso {
            objectName: "progresoBuscar"
            anchors.centerIn: parent
            visible: busqueda.cuerpo === "progreso"
            color: Tema.acento
        }
        // The results stay, dimmed, while the next search runs.
        Item {
            objectName: "resultadosBuscar"
            anchors.fill: parent
            visible: busqueda.cuerpo === "resultados"
            opacity: busqueda.atenuado ? 0.6 : 1
            Behavior on opacity { NumberAnimation { duration: Tema.duracionCorta } }

            Texto {
                objectName: "sinResultados"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 48)
                visible: busqueda.vacio
                text: busqueda.textoSinResultados
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Tema.textoSecundario
                font: Tema.cuerpoGrande
            }
            Cargador {
                anchors.fill: parent
                active: parent.visible && !busqueda.vacio
                visible: active
                sourceComponent: {
                    switch (busqueda.tipo) {
                    case "songs": return soloCanciones
                    case "users": return soloUsuarios
                    case "playlists":
                    case "albums":
                    case "artists": return rejilla
                    default: return todo
                    }
                }
            }
        }
    }

    Component { id: todo; TodoBuscar { estado: busqueda } }
    Component { id: soloCanciones; CancionesBuscar { estado: busqueda } }
    Component { id: soloUsuarios; UsuariosBuscar { estado: busqueda } }
    Component { id: rejilla; RejillaBuscar { estado: busqueda } }
}
