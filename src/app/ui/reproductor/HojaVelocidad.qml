pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The speed sheet: stays open while the listener changes the speed and
// closes only when dismissed.
HojaReproductor {
    id: hoja
    titulo: "Velocidad de reproducción"
    readonly property real _velocidad: MusicHandler.velocidad

    Texto {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: LogicaReproductor.textoVelocidad(hoja._velocidad)
        color: Tema.acento
        font.weight: Font.Black
        font.pixelSize: Tema.tamanoCifraHoja
        bottomPadding: Tema.espacioXs
    }
    Deslizador {
        objectName: "deslizadorVelocidad"
        x: 16
        width: parent.width - 32
        from: 0.5
        to: 2.0
        stepSize: 0.05 // 30 steps
        value: hoja._velocidad
        Accessible.name: "Velocidad"
        onMoved: MusicHandler.cambiarVelocidadVista(LogicaReproductor.velocidadDeDeslizador(value))
    }
    Flow {
        x: (parent.width - Math.min(implicitWidth, parent.width - 32)) / 2
        width: Math.min(parent.width - 32, 6 * 84)
        spacing: Tema.espacioXs
        topPadding: Tema.espacioM
        bottomPadding: Tema.espacioXl
        Repeater {
            model: [0.5, 0.75, 1.0, 1.25, 1.5, 2.0]
            Chip {
                required property real modelData
                text: modelData === 1.0 ? "Normal" : LogicaReproductor.textoVelocidad(modelData)
                checkable: false
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: checked
                checked: LogicaReproductor.velocidadElegida(modelData, hoja._velocidad)
                onClicked: MusicHandler.cambiarVelocidadVista(modelData)
            }
        }
    }
}
