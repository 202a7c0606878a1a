import QtQuick
import Brisalumen

// A square cover of a gradient with a white icon at its centre.
Rectangle {
    id: portada
    property string icono: ""
    property real lado: 200
    property var colores: ["#FF3D5A", "#4D7CFF"]
    width: lado
    height: lado
    radius: 8
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: portada.colores[0] }
        GradientStop { position: portada.colores.length > 2 ? 0.5 : 1; color: portada.colores[1] }
        GradientStop { position: 1; color: portada.colores[portada.colores.length - 1] }
    }
    Icono { anchors.centerIn: parent; nombre: portada.icono; lado: portada.lado * 0.4; color: "white" }
}
