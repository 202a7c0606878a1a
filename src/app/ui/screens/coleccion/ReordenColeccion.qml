pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The reorder mode: the working copy as rows that move by their handle.
Item {
    id: reorden
    property var modelo
    property bool guardando: false
    signal cerrar()
    signal guardar()

    Rectangle { anchors.fill: parent; color: Tema.fondo }

    Item {
        id: barra
        width: parent.width
        height: 56
        BotonIcono {
            objectName: "botonCerrarReorden"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            icono: "close"
            sugerencia: "Cerrar"
            onClicked: reorden.cerrar()
        }
        Text {
            textFormat: Text.PlainText
            x: 60
            anchors.verticalCenter: parent.verticalCenter
            text: "Ordenar canciones"
            color: Tema.texto
            font: Tema.tituloGrande
        }
        BotonRelleno {
            objectName: "botonGuardarOrden"
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioXl
            anchors.verticalCenter: parent.verticalCenter
            enabled: !reorden.guardando
            text: reorden.guardando ? "" : "Guardar"
            onClicked: reorden.guardar()
            MarcaProgreso {
                anchors.centerIn: parent
                lado: 18
                grosor: 2
                color: Tema.texto
                visible: reorden.guardando
            }
        }
    }

    ListView {
        id: lista
        objectName: "listaReorden"
        anchors.fill: parent
        anchors.topMargin: barra.height
        clip: true
        model: reorden.modelo
        readonly property real altoFila: 60
        // The row being dragged and the gap it hangs over (-1: none).
        property int arrastrada: -1
        property int hueco: -1

        delegate: Item {
            id: fila
            required property var cancion
            required property int index
            width: lista.width
            height: lista.altoFila
            z: arrastre.pressed ? 2 : 1

            Rectangle {
                anchors.fill: parent
                color: arrastre.pressed ? Tema.relleno : "transparent"
                // The dragged row follows the pointer; the rows it passes
                // slide aside to make room.
                transform: Translate {
                    y: arrastre.pressed ? arrastre.desplazamiento
                       : reorden.modelo.apartar(fila.index, lista.arrastrada, lista.hueco) * lista.altoFila
                    Behavior on y {
                        enabled: !arrastre.pressed && lista.arrastrada >= 0
                        NumberAnimation { duration: Tema.duracionEstado; easing.type: Easing.OutCubic }
                    }
                }
                CoverCancion {
                    id: portada
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    cancion: fila.cancion
                    lado: 44
                }
                Column {
                    anchors.left: portada.right
                    anchors.leftMargin: Tema.espacioM
                    anchors.right: asa.left
                    anchors.verticalCenter: parent.verticalCenter
                    Text { textFormat: Text.PlainText; width: parent.width; text: fila.cancion.title; color: Tema.texto; font: Tema.cuerpoGrande; elide: Text.ElideRight }
                    Text { textFormat: Text.PlainText; width: parent.width; text: fila.cancion.subtitle; color: Tema.textoApagado; font: Tema.cuerpoPequeno; elide: Text.ElideRight }
                }
                Icono {
                    id: asa
                    objectName: "asaReorden"
                    anchors.right: parent.right
                    anchors.rightMargin: Tema.espacioXl
                    anchors.verticalCenter: parent.verticalCenter
                    nombre: "drag_handle"
                    color: Tema.textoSecundario
                    // A mouse area that keeps the grab: the list is a
                    // flickable and took every vertical drag from a drag
                    // handler, so the rows never moved.
                    MouseArea {
                        id: arrastre
                        anchors.fill: parent
                        anchors.margins: -10
                        preventStealing: true
                        cursorShape: Qt.SizeVerCursor
                        property real _inicio: 0
                        property real desplazamiento: 0
                        function _enLista(raton) { return mapToItem(lista, raton.x, raton.y).y }
                        function _huecoActual() {
                            return reorden.modelo.huecoDe(fila.y + lista.altoFila / 2 + desplazamiento,
                                                          lista.altoFila, reorden.modelo.cuenta)
                        }
                        function _soltar() {
                            desplazamiento = 0
                            lista.arrastrada = -1
                            lista.hueco = -1
                        }
                        onPressed: (raton) => {
                            _inicio = _enLista(raton)
                            desplazamiento = 0
                            lista.arrastrada = fila.index
                            lista.hueco = fila.index
                        }
                        onPositionChanged: (raton) => {
                            desplazamiento = _enLista(raton) - _inicio
                            lista.hueco = _huecoActual()
                        }
                        onReleased: {
                            const hueco = _huecoActual()
                            const desde = fila.index
                            _soltar()
                            reorden.modelo.mover(desde, hueco)
                        }
                        onCanceled: _soltar()
                    }
                }
            }
        }
    }
}
