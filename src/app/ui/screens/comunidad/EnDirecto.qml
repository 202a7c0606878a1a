import QtQuick
import Brisalumen

// The "EN DIRECTO" pill beside the title. Its dot pulses a few times when
// the chat shows and when newer messages arrive, then rests lit: a pulse
// that never stopped would redraw the window for as long as the tab shows.
Rectangle {
    id: pildora
    property ChatComunidad chat: null

    implicitWidth: fila.implicitWidth + 16
    implicitHeight: fila.implicitHeight + 6
    radius: height / 2
    color: Tema.fondoEnDirecto
    Accessible.role: Accessible.StaticText
    Accessible.name: "En directo"

    function pulsar() {
        if (pildora.visible)
            pulso.restart()
    }
    onVisibleChanged: if (visible) pulsar(); else pulso.stop()
    Component.onCompleted: pulsar()
    Connections {
        target: pildora.chat ? pildora.chat._mensajes : null
        function onRowsInserted() { pildora.pulsar() }
    }

    Row {
        id: fila
        anchors.centerIn: parent
        spacing: Tema.espacio2xs
        Rectangle {
            id: punto
            objectName: "puntoEnDirecto"
            width: 7
            height: 7
            radius: 3.5
            color: Tema.verde
            anchors.verticalCenter: parent.verticalCenter
            SequentialAnimation on opacity {
                id: pulso
                running: false
                loops: Tema.pulsosEnDirecto
                NumberAnimation { to: 0.3; duration: Tema.duracionPulso; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: Tema.duracionPulso; easing.type: Easing.InOutSine }
            }
        }
        Text {
            text: "EN DIRECTO"
            color: Tema.verde
            font.family: Tema.fuente
            font.pixelSize: Tema.tamanoMinimo
            font.weight: Font.Black
            font.letterSpacing: 0.6
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}
