pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The quick-access grid: "Tus favoritas", the first own playlists and the
// recent songs, at most 8 tiles, 4, 3 or 2 columns by the window's width.
Grid {
    id: rejilla
    readonly property real _ventana: Window.window ? Window.window.width : width
    readonly property var _tiles: { Menus.revisionSesion; return AccionesInicio.rapidos(Menus.mias(), Portada.datos) }
    columns: LogicaInicio.columnasRapidos(_ventana)
    spacing: Tema.espacioXs
    leftPadding: Tema.espacioXl
    rightPadding: Tema.espacioXl
    readonly property real _ancho: (width - leftPadding - rightPadding - spacing * (columns - 1)) / columns

    Repeater {
        model: rejilla._tiles
        Rectangle {
            id: tile
            required property var modelData
            width: rejilla._ancho
            height: 62
            radius: 6
            color: zona.containsMouse || activeFocus ? Tema.superficieAlta : Tema.relleno
            clip: true
            function abrir() {
                const t = tile.modelData
                if (t.tipo === "favoritas")
                    Pantallas.abrirFavoritas()
                else if (t.tipo === "playlist")
                    Pantallas.abrirPlaylist(t.playlist.id)
                else
                    MusicHandler.reproducirListaVista(AccionesInicio.recientes(), "Escuchado recientemente", t.indice, false)
            }
            // Reached with Tab: Enter and Space do what a click does, as does a
            // screen reader's press.
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: tile.modelData.titulo
            Accessible.onPressAction: tile.abrir()
            Keys.onReturnPressed: tile.abrir()
            Keys.onEnterPressed: tile.abrir()
            Keys.onSpacePressed: tile.abrir()
            Item {
                id: imagen
                width: 56
                height: 56
                anchors.verticalCenter: parent.verticalCenter
                x: 3
                Rectangle {
                    anchors.fill: parent
                    visible: tile.modelData.tipo === "favoritas"
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Tema.acento }
                        GradientStop { position: 1; color: Tema.violeta }
                    }
                    Icono { anchors.centerIn: parent; nombre: "favorite"; lado: 26; color: Tema.sobreAcento }
                }
                Cargador {
                    anchors.fill: parent
                    active: tile.modelData.tipo === "playlist"
                    sourceComponent: Mosaico { playlist: tile.modelData.playlist; lado: 56; radio: 0 }
                }
                Cargador {
                    anchors.fill: parent
                    active: tile.modelData.tipo === "cancion"
                    sourceComponent: CoverCancion { cancion: tile.modelData.cancion; lado: 56; radio: 0 }
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.left: imagen.right
                anchors.leftMargin: Tema.espacioS
                anchors.right: parent.right
                anchors.rightMargin: Tema.espacioXs
                anchors.verticalCenter: parent.verticalCenter
                text: tile.modelData.titulo
                color: Tema.texto
                font: Tema.tituloPequeno
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            MouseArea {
                id: zona
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: tile.abrir()
            }
            AnilloFoco { anchors.margins: 0; radio: tile.radius; activo: tile.activeFocus }
        }
    }
}
