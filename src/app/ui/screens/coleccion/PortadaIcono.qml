import QtQuick
import Brisalumen

// A square cover of a gradient with a white icon at its centre.
Rectangle {
    id: portada
    property string icono: ""
    property real lado: 200
    property var colores: [Tema.acento, Tema.secundario]
    width: lado
    height: lado
    radius: 8
    color: "transparent"
    FondoDiagonal { anchors.fill: parent; radio: 8; colores: portada.colores }
    Icono { anchors.centerIn: parent; nombre: portada.icono; lado: portada.lado * 0.4; color: Tema.sobreAcento }
}
