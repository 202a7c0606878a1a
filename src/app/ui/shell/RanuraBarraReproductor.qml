import QtQuick
import Brisalumen

// The wide layout's bottom slot for the player bar.
Item {
    id: ranura
    property var panel: null
    height: 88

    RanuraVista {
        anchors.fill: parent
        nombre: "BarraReproductor"
        propiedades: ({ estadoShell: ranura.panel })
        reserva: Component {
            Rectangle {
                color: Tema.fondo
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Tema.divisor
                }
            }
        }
    }
}
