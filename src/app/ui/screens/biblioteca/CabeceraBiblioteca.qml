pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The top of the library: the title row with its controls, the search
// field while open, the filter chips and the sort and view controls.
Column {
    id: cabecera
    required property EstadoBiblioteca estado
    property bool buscando: false
    signal alternarBuscador()
    signal crearPlaylist()

    topPadding: Tema.espacioXl
    bottomPadding: Tema.espacioXs
    spacing: Tema.espacioM

    Item {
        x: 16
        width: parent.width - 32
        height: 44
        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacioM
            Avatar {
                visible: cabecera.estado.conSesion
                anchors.verticalCenter: parent.verticalCenter
                lado: 36
                direccion: cabecera.estado.avatarUsuario
                inicial: cabecera.estado.inicialUsuario
            }
            Texto {
                anchors.verticalCenter: parent.verticalCenter
                encabezado: true
                text: "Tu biblioteca"
                font: Tema.titularPequeno
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacio3xs
            BotonIcono {
                objectName: "botonBuscarBiblioteca"
                icono: cabecera.buscando ? "close" : "search"
                sugerencia: cabecera.buscando ? "Cerrar el buscador" : "Buscar en tu biblioteca"
                onClicked: cabecera.alternarBuscador()
            }
            BotonIcono {
                objectName: "botonCrearPlaylist"
                visible: cabecera.estado.conSesion
                icono: "add"
                sugerencia: "Crear playlist"
                onClicked: cabecera.crearPlaylist()
            }
        }
    }

    Cargador {
        x: 16
        width: parent.width - 32
        active: cabecera.buscando
        visible: active
        sourceComponent: CampoTexto {
            objectName: "campoBuscarBiblioteca"
            placeholderText: "Buscar en tu biblioteca"
            icono: "search"
            text: cabecera.estado.busqueda
            onTextChanged: cabecera.estado.busqueda = text
            Component.onCompleted: forceActiveFocus()
        }
    }

    Flickable {
        objectName: "chipsBiblioteca"
        width: parent.width
        height: Tema.altoChip
        visible: cabecera.estado.mostrarChips
        contentWidth: filaChips.implicitWidth + 32
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: filaChips
            x: 16
            spacing: Tema.espacioXs
            Repeater {
                model: cabecera.estado.chips
                // Checkable, so a screen reader hears which is chosen; a
                // click's own toggle gives way to the state again.
                Chip {
                    required property var modelData
                    checked: cabecera.estado.filtroEfectivo === modelData.clave
                    text: modelData.texto
                    onClicked: {
                        cabecera.estado.filtro = modelData.clave
                        checked = Qt.binding(() => cabecera.estado.filtroEfectivo === modelData.clave)
                    }
                }
            }
        }
    }

    Item {
        x: 8
        width: parent.width - 24
        height: Tema.altoBoton
        BotonTexto {
            id: ordenar
            objectName: "botonOrdenar"
            anchors.verticalCenter: parent.verticalCenter
            icono: "sort"
            text: cabecera.estado.textoOrden
            sugerencia: "Ordenar"
            colorAcento: Tema.textoSecundario
            Accessible.name: "Ordenar: " + cabecera.estado.textoOrden
            onClicked: menuOrden.popup(ordenar, 0, ordenar.height)
        }
        BotonIcono {
            objectName: "botonVistaBiblioteca"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icono: Preferencias.bibliotecaEnRejilla ? "view_list" : "grid_view"
            sugerencia: Preferencias.bibliotecaEnRejilla ? "Ver como lista" : "Ver como rejilla"
            onClicked: Preferencias.cambiarBibliotecaEnRejilla(!Preferencias.bibliotecaEnRejilla)
        }
    }

    MenuEmergente {
        id: menuOrden
        objectName: "menuOrden"
        Instantiator {
            model: cabecera.estado.ordenes
            delegate: ElementoMenu {
                required property var modelData
                text: modelData.texto
                checkable: true
                checked: Preferencias.ordenBiblioteca === modelData.clave
                onTriggered: Preferencias.cambiarOrdenBiblioteca(modelData.clave)
            }
            onObjectAdded: (i, o) => menuOrden.insertItem(i, o)
            onObjectRemoved: (i, o) => menuOrden.removeItem(o)
        }
    }
}
