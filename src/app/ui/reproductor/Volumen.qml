import QtQuick
import Brisalumen

// The mute button, with the volume slider beside it when `conBarra`. The
// mouse wheel over it moves the volume by 0.05 a notch.
Item {
    id: volumen
    property bool conBarra: true
    readonly property real _valor: MusicHandler.volumen
    readonly property string _nivel: LogicaReproductor.nivelVolumen(_valor)

    implicitWidth: fila.implicitWidth
    implicitHeight: fila.implicitHeight

    Row {
        id: fila
        spacing: Tema.espacio4xs
        BotonIcono {
            objectName: "botonSilencio"
            anchors.verticalCenter: parent.verticalCenter
            icono: volumen._nivel === "silencio" ? "volume_off"
                   : volumen._nivel === "bajo" ? "volume_down" : "volume_up"
            sugerencia: volumen._valor > 0 ? "Silenciar (M)" : "Activar sonido (M)"
            onClicked: MusicHandler.alternarSilencioVista()
        }
        Deslizador {
            objectName: "deslizadorVolumen"
            visible: volumen.conBarra
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            from: 0
            to: 1
            value: volumen._valor
            // As a notch of the wheel.
            stepSize: 0.05
            Accessible.name: "Volumen, " + Math.round(volumen._valor * 100) + " %"
            onMoved: MusicHandler.cambiarVolumenVista(value)
        }
    }

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (evento) => {
            const nuevo = LogicaReproductor.volumenTrasRueda(volumen._valor, evento.angleDelta.y)
            if (nuevo < 0) {
                evento.accepted = false
                return
            }
            MusicHandler.cambiarVolumenVista(nuevo)
        }
    }
}
