import QtQuick
import Brisalumen
import QtQuick.Templates as T

// The slider: a 3-pixel track, bright where it is filled and white at 20 %
// beyond; a 12-pixel thumb that lifts when pressed, with a 14-pixel halo on
// hover, press and keyboard focus.
T.Slider {
    id: deslizador
    property string sugerencia: ""
    property bool puntoSiempre: true
    // The filled part, the same at rest, under the pointer and dragged.
    property color colorRelleno: Tema.texto

    implicitWidth: 200
    implicitHeight: Tema.radioHaloDeslizador * 2
    padding: Tema.radioHaloDeslizador
    topPadding: 0
    bottomPadding: 0
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true

    // Arrow keys and a screen reader's steps move by a tenth of the range
    // unless the view says otherwise (Qt's own default, 0.1, is nothing on
    // a range of milliseconds).
    stepSize: (to - from) / 10

    Accessible.name: sugerencia
    // A reader's step does what an arrow key does: the view hears a move
    // while pressed, and the release that ends it.
    function _paso(mas) {
        if (!enabled)
            return
        const antes = value
        pressed = true
        if (mas)
            increase()
        else
            decrease()
        if (value !== antes)
            moved()
        pressed = false
    }
    Accessible.onIncreaseAction: _paso(true)
    Accessible.onDecreaseAction: _paso(false)

    background: Item {
        x: deslizador.leftPadding
        y: (deslizador.height - height) / 2
        width: deslizador.availableWidth
        height: Tema.altoPistaDeslizador
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Tema.pistaInactiva
        }
        Rectangle {
            width: deslizador.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: deslizador.colorRelleno
        }
    }

    handle: Item {
        x: deslizador.leftPadding + deslizador.visualPosition * deslizador.availableWidth - width / 2
        y: (deslizador.height - height) / 2
        width: Tema.radioHaloDeslizador * 2
        height: width

        Rectangle {
            id: halo
            anchors.centerIn: parent
            width: Tema.radioHaloDeslizador * 2
            height: width
            radius: width / 2
            color: Tema.texto
            opacity: deslizador.pressed ? 0.16 : (deslizador.hovered || deslizador.visualFocus) ? 0.10 : 0
            Behavior on opacity { NumberAnimation { duration: Tema.duracionEstado } }
        }
        Resplandor {
            anchors.fill: punto
            anchors.topMargin: deslizador.pressed ? 3 : 1
            anchors.bottomMargin: deslizador.pressed ? -3 : -1
            visible: punto.visible
            glowRadius: deslizador.pressed ? 4 : 1
            color: Tema.sombra
            cornerRadius: punto.radius + glowRadius
        }
        Rectangle {
            id: punto
            anchors.centerIn: parent
            width: Tema.radioPuntoDeslizador * 2
            height: width
            radius: width / 2
            color: Tema.texto
            visible: deslizador.puntoSiempre || deslizador.hovered || deslizador.pressed || deslizador.visualFocus
        }
        AnilloFoco {
            anchors.margins: Tema.espacio3xs
            radio: width / 2
            activo: deslizador.visualFocus
        }
    }

    Sugerencia {
        texto: deslizador.sugerencia
        visible: deslizador.hovered && !deslizador.pressed && texto !== ""
    }
}
