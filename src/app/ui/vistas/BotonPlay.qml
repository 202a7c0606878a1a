import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The round accent play button, raised, with a pause symbol while playing.
T.AbstractButton {
    id: boton
    property var accion: null
    property real diametro: 56
    property bool reproduciendo: false
    // What it plays, for its accessible name ("Reproducir «…»").
    property string que: ""

    implicitWidth: diametro
    implicitHeight: diametro
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    // The primary button only: Qt's buttons also took right and middle clicks.
    Component.onCompleted: LogicaVistas.soloBotonPrincipal(boton)
    Accessible.role: Accessible.Button
    Accessible.name: (reproduciendo ? "Pausar" : "Reproducir") + (que !== "" ? " «" + que + "»" : "")
    // Enter activates as Space does, and a screen reader's press does
    // exactly what a click does (a checkable control changes state too).
    function _activar() {
        if (!enabled)
            return
        if (checkable) {
            toggle()
            toggled()
        }
        clicked()
    }
    Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) _activar() }
    Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) _activar() }
    Accessible.onPressAction: _activar()

    onClicked: if (accion) accion.call(null)

    background: Item {
        Resplandor {
            anchors.fill: disco
            anchors.topMargin: 3
            anchors.bottomMargin: -3
            glowRadius: boton.diametro * 0.16
            spread: 0.1
            color: Tema.sombraBotonPlay
            cornerRadius: disco.radius + glowRadius
        }
        Rectangle {
            id: disco
            anchors.fill: parent
            radius: width / 2
            color: boton.pressed ? Qt.darker(Tema.acento, 1.12) : boton.hovered ? Qt.lighter(Tema.acento, 1.08) : Tema.acento
            Behavior on color { ColorAnimation { duration: Tema.duracionEstado } }
        }
        AnilloFoco { radio: width / 2; activo: boton.visualFocus }
    }

    contentItem: Item {
        Icono {
            anchors.centerIn: parent
            nombre: boton.reproduciendo ? "pause" : "play_arrow"
            lado: Math.round(boton.diametro * 0.58)
            color: Tema.sobreAcento
            scale: boton.pressed ? 0.92 : (boton.hovered ? 1.06 : 1)
            Behavior on scale { NumberAnimation { duration: Tema.duracionEstado; easing.type: Tema.curvaSalida } }
        }
    }
}
