import QtQuick
import Brisalumen

// One song after the current one: its row, then its drag handle. A tap
// plays it at once; a leftward swipe (or Delete) takes it out of the
// queue; the handle (or its arrow keys, or a screen reader's increase and
// decrease) moves it. A focus scope: the list hands the focus to its
// current row when rows move, and the row keeps it where it was inside.
FocusScope {
    id: fila
    required property var cancion
    required property int posicion
    required property string clave
    required property int index
    property ListView lista
    property ArrastreCola estadoArrastre
    property int indiceActual: -1

    objectName: clave
    width: lista ? lista.width : 0
    height: estadoArrastre ? estadoArrastre.altoFila : 64
    z: arrastre.pressed ? 2 : 1

    function quitar() { MusicHandler.quitarDeCola(posicion) }
    // Moves by one place (-1 up, +1 down) from the keyboard.
    function moverUno(paso) {
        const destino = index + paso
        if (destino < 0 || destino >= lista.count)
            return
        const { desde, hasta } = LogicaCola.mover(indiceActual, index, paso > 0 ? destino + 1 : destino)
        MusicHandler.moverEnCola(desde, hasta)
    }

    // Behind the row while it is swiped: the accent and a delete icon.
    Rectangle {
        objectName: "fondoBarrido"
        anchors.fill: parent
        anchors.leftMargin: Tema.espacioXs
        anchors.rightMargin: Tema.espacioXs
        radius: Tema.radioFila
        visible: contenido.x < 0
        color: Qt.rgba(Tema.acento.r, Tema.acento.g, Tema.acento.b, 0.3)
        Icono {
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacio2xl
            anchors.verticalCenter: parent.verticalCenter
            nombre: "delete"
            color: Tema.texto
        }
    }

    Item {
        id: contenido
        width: parent.width
        height: parent.height
        transform: Translate {
            y: arrastre.pressed ? arrastre.desplazamiento
               : fila.estadoArrastre ? LogicaCola.apartar(fila.index, fila.estadoArrastre.arrastrada, fila.estadoArrastre.hueco) * fila.estadoArrastre.altoFila : 0
            Behavior on y {
                enabled: !arrastre.pressed && !!fila.estadoArrastre && fila.estadoArrastre.arrastrada >= 0
                NumberAnimation { duration: Tema.duracionEstado; easing.type: Easing.OutCubic }
            }
        }
        Behavior on x {
            enabled: !barrido.active
            NumberAnimation { duration: Tema.duracionCorta; easing.type: Easing.OutCubic }
        }

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: Tema.espacioXs
            anchors.rightMargin: Tema.espacioXs
            radius: 8
            color: Tema.superficieAlta
            visible: arrastre.pressed || contenido.x < 0
        }

        SongTile {
            id: tile
            objectName: "filaCancionCola"
            x: 8
            width: parent.width - 16 - asa.width
            anchors.verticalCenter: parent.verticalCenter
            cancion: fila.cancion
            conPortada: true
            alTocar: () => MusicHandler.reproducirDeColaVista(fila.posicion)
            Keys.onDeletePressed: fila.quitar()
            onActiveFocusChanged: if (activeFocus && fila.lista) fila.lista.currentIndex = fila.index
        }

        // The drag handle: a drag starts only here.
        Item {
            id: asa
            objectName: "asaCola"
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioXs
            width: 44
            height: parent.height
            activeFocusOnTab: true
            onActiveFocusChanged: if (activeFocus && fila.lista) fila.lista.currentIndex = fila.index
            Accessible.role: Accessible.Button
            Accessible.name: fila.cancion ? "Mover «" + fila.cancion.title + "» en la cola" : ""
            Accessible.description: "Flechas arriba y abajo para moverla; Suprimir la quita"
            Accessible.onIncreaseAction: fila.moverUno(1)
            Accessible.onDecreaseAction: fila.moverUno(-1)
            Keys.onPressed: (e) => {
                if (e.key === Qt.Key_Up || e.key === Qt.Key_Down) {
                    fila.moverUno(e.key === Qt.Key_Up ? -1 : 1)
                    e.accepted = true
                } else if (e.key === Qt.Key_Delete) {
                    fila.quitar()
                    e.accepted = true
                }
            }

            Icono {
                anchors.centerIn: parent
                nombre: "drag_handle"
                color: arrastre.pressed ? Tema.texto : Tema.textoSecundario
            }
            AnilloFoco { anchors.fill: parent; activo: asa.activeFocus }

            // A mouse area that keeps the grab: the list is a flickable and
            // takes vertical drags from pointer handlers.
            MouseArea {
                id: arrastre
                anchors.fill: parent
                preventStealing: true
                cursorShape: Qt.SizeVerCursor
                property real _inicio: 0
                property real desplazamiento: 0
                property real _vista: 0
                function _enContenido(raton) { return mapToItem(fila.lista.contentItem, raton.x, raton.y).y }
                function _huecoActual() {
                    return LogicaCola.hueco(fila.index * fila.estadoArrastre.altoFila + fila.estadoArrastre.altoFila / 2 + desplazamiento,
                                            fila.estadoArrastre.altoFila, fila.lista.count)
                }
                function _seguir() {
                    desplazamiento = _vista + fila.lista.contentY - _inicio
                    fila.estadoArrastre.hueco = _huecoActual()
                }
                function _soltar() {
                    desplazamiento = 0
                    fila.estadoArrastre.arrastrada = -1
                    fila.estadoArrastre.hueco = -1
                }
                onPressed: (raton) => {
                    _inicio = _enContenido(raton)
                    _vista = _inicio - fila.lista.contentY
                    desplazamiento = 0
                    fila.estadoArrastre.bordeRaton = _vista
                    fila.estadoArrastre.arrastrada = fila.index
                    fila.estadoArrastre.hueco = fila.index
                }
                onPositionChanged: (raton) => {
                    _vista = mapToItem(fila.lista, raton.x, raton.y).y
                    fila.estadoArrastre.bordeRaton = _vista
                    _seguir()
                }
                onReleased: {
                    const b = _huecoActual()
                    const a = fila.index
                    _soltar()
                    const m = LogicaCola.mover(fila.indiceActual, a, b)
                    MusicHandler.moverEnCola(m["desde"], m["hasta"])
                }
                onCanceled: _soltar()
                Connections {
                    target: fila.estadoArrastre
                    enabled: arrastre.pressed
                    function onDesplazado() { arrastre._seguir() }
                }
            }
        }
    }

    // The leftward swipe: the row follows the pointer sideways, and
    // goes when let go far or fast enough.
    DragHandler {
        id: barrido
        objectName: "barridoCola"
        target: null
        yAxis.enabled: false
        xAxis.enabled: true
        enabled: !arrastre.pressed
        property real _dx: 0
        property real _vx: 0
        onTranslationChanged: {
            if (!active)
                return
            _dx = Math.min(0, translation.x)
            _vx = centroid.velocity.x
            contenido.x = _dx
        }
        onActiveChanged: {
            if (active) {
                _dx = 0
                _vx = 0
                return
            }
            if (LogicaCola.quitaBarrido(_dx, fila.width, _vx)) {
                contenido.x = -fila.width
                fila.quitar()
            } else {
                contenido.x = 0
            }
        }
    }
}
