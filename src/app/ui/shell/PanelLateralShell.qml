import QtQuick
import Brisalumen
import QtQuick.Controls.Basic

// The wide layout's side panel for the lyrics or the queue.
Rectangle {
    id: panel
    // "", "letra" or "cola".
    property string seleccion: ""
    property real anchoDisponible: 0
    signal cerrar()

    readonly property real _ancho: Math.max(300, Math.min(420, 0.26 * anchoDisponible))
    width: seleccion === "" ? 0 : _ancho
    Behavior on width { NumberAnimation { duration: Tema.duracionMedia; easing.type: Tema.curvaSalida } }
    visible: width > 0
    clip: true
    radius: Tema.radioAreaPestanas
    color: Tema.panelOscuro

    // Keeps the last selection while the panel closes, so it does not go blank.
    property string _mostrada: ""
    onSeleccionChanged: if (seleccion !== "") _mostrada = seleccion

    Item {
        id: cabecera
        width: panel._ancho
        height: 56
        Texto {
            encabezado: true
            anchors.left: parent.left
            anchors.leftMargin: Tema.espacio2xl
            anchors.verticalCenter: parent.verticalCenter
            text: panel._mostrada === "cola" ? "Cola" : "Letra"
            font.family: Tema.fuente
            font.pixelSize: Tema.tamanoCabecera
            font.weight: Font.ExtraBold
            color: Tema.texto
        }
        BotonIcono {
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioS
            anchors.verticalCenter: parent.verticalCenter
            icono: "close"
            sugerencia: "Cerrar"
            onClicked: panel.cerrar()
        }
    }

    Cargador {
        anchors.top: cabecera.bottom
        anchors.bottom: parent.bottom
        width: panel._ancho
        active: panel._mostrada !== ""
        sourceComponent: panel._mostrada === "cola" ? cola : letra
    }
    Component {
        id: letra
        RanuraVista { nombre: "PanelLetra"; propiedades: ({ tamanoTexto: 17 }) }
    }
    Component {
        id: cola
        RanuraVista { nombre: "PanelCola" }
    }
}
