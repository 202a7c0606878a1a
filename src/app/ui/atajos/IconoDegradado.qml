import QtQuick
import Brisalumen

// An icon painted with the brand gradient (diagonal, red, violet, blue),
// once per size on a canvas: every scene graph draws it, no shader.
Canvas {
    id: icono
    property string nombre: "auto_awesome"
    property real lado: Tema.ladoIcono
    width: lado
    height: lado
    Accessible.ignored: true
    onNombreChanged: requestPaint()
    onLadoChanged: requestPaint()
    onPaint: {
        const c = getContext("2d")
        c.reset()
        const g = c.createLinearGradient(0, 0, width, height)
        g.addColorStop(0, Tema.acento)
        g.addColorStop(0.52, Tema.violeta)
        g.addColorStop(1, Tema.secundario)
        c.fillStyle = g
        c.font = Math.round(lado) + "px \"" + Tema.fuenteIconos + "\""
        c.textAlign = "center"
        c.textBaseline = "middle"
        c.fillText(nombre, width / 2, height / 2)
    }
}
