import QtQuick
import QtQuick.Shapes
import Brisalumen

// The light play button of the controls: pause while playing, a turning
// ring while the player loads or buffers with the playing flag on.
AreaPulsable {
    id: boton
    property real tamano: 36
    readonly property bool sonando: MusicHandler.sonando
    // Processing states 1 and 2: loading and buffering.
    readonly property bool esperando: sonando && (MusicHandler.estadoProceso === 1 || MusicHandler.estadoProceso === 2)

    width: tamano
    height: tamano
    implicitWidth: tamano
    implicitHeight: tamano
    radio: tamano / 2
    nombre: sonando ? "Pausar" : "Reproducir"
    onClicked: MusicHandler.alternarVista()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Tema.texto
        scale: boton.pressed ? 0.94 : 1
        Behavior on scale { NumberAnimation { duration: Tema.duracionPulsacion } }

        Icono {
            id: icono
            anchors.centerIn: parent
            lado: boton.tamano * 0.58
            color: Tema.fondo
            nombre: boton.sonando ? "pause" : "play_arrow"
            onNombreChanged: cambio.restart()
            NumberAnimation on scale {
                id: cambio
                running: false
                from: 0.6
                to: 1
                duration: Tema.duracionCrecer
                easing.type: Easing.OutBack
            }
        }
    }

    Shape {
        id: anillo
        anchors.centerIn: parent
        width: boton.tamano - 6
        height: width
        visible: boton.esperando
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: Tema.acento
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: anillo.width / 2
                centerY: anillo.height / 2
                radiusX: anillo.width / 2 - 1.25
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 270
            }
        }
        RotationAnimation on rotation {
            running: anillo.visible
            from: 0
            to: 360
            duration: Tema.vueltaEspera
            loops: Animation.Infinite
        }
    }
}
