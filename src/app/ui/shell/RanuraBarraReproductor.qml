import QtQuick
import Brisalumen

// The wide layout's bottom slot for the player bar.
Item {
    id: ranura
    property var panel: null
    height: 88
    // The bar's buttons for the full-screen player and the mini window.
    signal pedirReproductor()
    signal pedirModoMini()

    Connections {
        target: vista.item
        ignoreUnknownSignals: true
        function onPedirReproductor() { ranura.pedirReproductor() }
        function onPedirModoMini() { ranura.pedirModoMini() }
    }

    RanuraVista {
        id: vista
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
