import QtQuick
import Brisalumen

// The wide layout's side box: "Letra" or "Cola", chosen at its top.
Rectangle {
    id: caja
    objectName: "cajaLado"
    // "letra" or "cola".
    property string lado: "letra"
    signal elegir(string valor)

    color: Tema.cajaReproductor
    radius: 16
    clip: true

    SelectorSegmentos {
        id: selector
        anchors.top: parent.top
        anchors.topMargin: Tema.espacioL
        anchors.horizontalCenter: parent.horizontalCenter
        opciones: [{ valor: "letra", texto: "Letra" }, { valor: "cola", texto: "Cola" }]
        elegido: caja.lado
        onElegir: (valor) => caja.elegir(valor)
    }

    Item {
        anchors.top: selector.bottom
        anchors.topMargin: Tema.espacioXs
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Cargador {
            anchors.fill: parent
            active: caja.lado === "letra"
            sourceComponent: PanelLetra { tamanoTexto: 22 }
        }
        PanelColaRanura {
            anchors.fill: parent
            active: caja.lado === "cola"
        }
    }
}
