pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The community's public playlists as a grid that loads further pages as
// it is scrolled, most popular or newest first.
Item {
    id: pantalla
    objectName: "pantallaExplorarPlaylists"
    readonly property var _pila: AppNav.actual()

    ExploradorPlaylists { id: explorador }
    Component.onCompleted: explorador.mas()

    Item {
        id: barra
        width: parent.width
        height: 56
        BotonIcono {
            id: atras
            objectName: "botonAtras"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: pantalla._pila !== null && pantalla._pila.depth > 1
            icono: "arrow_back"
            sugerencia: "Atrás"
            onClicked: if (pantalla._pila) pantalla._pila.pop()
        }
        Texto {
            anchors.left: parent.left
            anchors.leftMargin: atras.visible ? Tema.margenTrasAtras : Tema.espacioXl
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioXl
            anchors.verticalCenter: parent.verticalCenter
            encabezado: true
            text: "Playlists de la comunidad"
            font: Tema.tituloGrande
            elide: Text.ElideRight
        }
    }
    Row {
        id: ordenes
        objectName: "chipsOrden"
        anchors.top: barra.bottom
        x: 16
        spacing: Tema.espacioXs
        Repeater {
            model: [{ clave: "plays", texto: "Más populares", icono: "local_fire_department" },
                    { clave: "recent", texto: "Más nuevas", icono: "fiber_new" }]
            Chip {
                required property var modelData
                checkable: false
                checked: explorador.orden === modelData.clave
                marcaAlElegir: false
                text: modelData.texto
                icono: modelData.icono
                onClicked: if (!checked) explorador.cambiarOrden(modelData.clave)
            }
        }
    }

    Item {
        id: cuerpo
        anchors.top: ordenes.bottom
        anchors.topMargin: Tema.espacioM
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Cargador {
            anchors.fill: parent
            active: explorador.modelo.count === 0 && explorador.error !== "" && !explorador.cargando
            sourceComponent: ErrorReintentar {
                error: explorador.error
                alReintentar: () => explorador.mas()
            }
        }
        MarcaProgreso {
            objectName: "progresoExplorar"
            anchors.centerIn: parent
            visible: explorador.modelo.count === 0 && (explorador.error === "" || explorador.cargando)
                     && !explorador.fin
        }
        // A service with no public playlists at all: said, not a progress mark forever.
        Texto {
            anchors.centerIn: parent
            visible: explorador.modelo.count === 0 && explorador.fin
            text: "Todavía no hay playlists públicas."
            color: Tema.textoApagado
            font: Tema.cuerpoGrande
        }
        GridView {
            id: rejilla
            objectName: "rejillaPlaylists"
            anchors.fill: parent
            anchors.leftMargin: Tema.espacioXs
            anchors.rightMargin: Tema.espacioXs
            visible: explorador.modelo.count > 0
            clip: true
            readonly property int columnas: LogicaExplorar.columnas(width)
            cellWidth: Math.floor(width / columnas)
            cellHeight: Math.floor(cellWidth / 0.74)
            cacheBuffer: cellHeight * 2
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            model: explorador.modelo

            function _comprobar() {
                if (explorador.modelo.count > 0
                        && LogicaExplorar.cercaDelFinal(contentY - originY, height, contentHeight))
                    explorador.mas()
            }
            onContentYChanged: _comprobar()
            // A page that leaves the grid short of the window asks for the next.
            onContentHeightChanged: Qt.callLater.call(Qt, _comprobar)
            onHeightChanged: Qt.callLater.call(Qt, _comprobar)

            delegate: CeldaPlaylist {
                width: rejilla.cellWidth
                height: rejilla.cellHeight
                error: explorador.error
                cargando: explorador.cargando
                alReintentar: () => explorador.mas()
            }
        }
    }
}
