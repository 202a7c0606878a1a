import QtQuick
import QtQuick.Shapes
import Brisalumen

// The whole window in mini mode: the current song, the controls, the way
// back to the full window and the compact progress bar, over a diagonal
// gradient from the cover's colour. Dragging the background moves the window.
Item {
    id: ventana
    objectName: "miniVentana"
    anchors.fill: parent

    readonly property var cancion: { MusicHandler.indice; return MusicHandler.actual }
    readonly property bool hay: !!cancion
    readonly property color _oscuro: Tema.fondo

    ConColorDePortada {
        id: color
        anchors.fill: parent

        Shape {
            objectName: "fondoMiniVentana"
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x1: 0; y1: 0
                    x2: ventana.width; y2: ventana.height
                    GradientStop { position: 0; color: Qt.tint(color.colorPortada, Qt.rgba(0.027, 0.031, 0.051, 0.2)) }
                    GradientStop { position: 1; color: ventana._oscuro }
                }
                startX: 0; startY: 0
                PathLine { x: ventana.width; y: 0 }
                PathLine { x: ventana.width; y: ventana.height }
                PathLine { x: 0; y: ventana.height }
                PathLine { x: 0; y: 0 }
            }
        }

        // The whole background moves the window: a drag hands the move to
        // the window manager (a drag, not a tap: nothing to press).
        DragHandler {
            objectName: "arrastreMiniVentana"
            target: null
            acceptedButtons: Qt.LeftButton
            cursorShape: active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onActiveChanged: if (active) GestorVentana.empezarArrastre()
        }
    }

    Item {
        id: cuerpo
        anchors.fill: parent
        anchors.leftMargin: Tema.espacioL
        anchors.rightMargin: Tema.espacioXs
        anchors.topMargin: Tema.espacioM
        anchors.bottomMargin: Tema.espacio2xs

        CoverCancion {
            id: portada
            objectName: "portadaMiniVentana"
            visible: ventana.hay
            width: visible ? 64 : 0
            cancion: ventana.cancion
            lado: 64
            radio: 8
        }

        Column {
            id: centro
            anchors.left: portada.right
            anchors.leftMargin: ventana.hay ? Tema.espacioM : 0
            anchors.right: lado.left
            anchors.rightMargin: Tema.espacio3xs
            spacing: Tema.espacio4xs
            Texto {
                objectName: "tituloMiniVentana"
                width: parent.width
                text: ventana.hay ? ventana.cancion.title : "Nada sonando"
                font.pixelSize: Tema.tamanoFila
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Texto {
                objectName: "subtituloMiniVentana"
                width: parent.width
                text: ventana.hay ? LogicaMini.subtitulo(ventana.cancion.artist, ventana.cancion.work) : "Brisalumen Music"
                color: Tema.textoApagado
                font.pointSize: 9.375 // 12.5 logical pixels
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Item {
                width: parent.width
                height: controles.height * controles.scale + 4
                Controles {
                    id: controles
                    objectName: "controlesMiniVentana"
                    tamano: 34
                    transformOrigin: Item.TopLeft
                    y: 4
                    scale: LogicaMini.escalaControles(implicitWidth, parent.width)
                }
            }
        }

        Column {
            id: lado
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: 0
            BotonIcono {
                objectName: "volverVentanaCompleta"
                icono: "open_in_full"
                sugerencia: "Volver a la ventana completa"
                onClicked: ModoMini.salirModoMini()
            }
            BotonFavorita {
                objectName: "favoritaMiniVentana"
                visible: ventana.hay
                cancion: ventana.cancion
                tamano: 18
            }
        }

        BarraProgreso {
            objectName: "progresoMiniVentana"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacio2xs
            anchors.bottom: parent.bottom
            compacta: true
        }
    }
}
