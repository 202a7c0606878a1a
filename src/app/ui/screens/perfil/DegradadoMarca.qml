import QtQuick
import QtQuick.Shapes

// The brand gradient (red, violet, blue from the top-left to the
// bottom-right corner) in a rectangle with rounded corners, drawn as a
// shape so every scene graph draws it the same.
Shape {
    id: degradado
    property real radio: 0
    readonly property real _r: Math.min(radio, width / 2, height / 2)

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0; y1: 0
            x2: degradado.width; y2: degradado.height
            GradientStop { position: 0; color: Tema.acento }
            GradientStop { position: 0.52; color: Tema.violeta }
            GradientStop { position: 1; color: Tema.secundario }
        }
        startX: degradado._r; startY: 0
        PathLine { x: degradado.width - degradado._r; y: 0 }
        PathArc { x: degradado.width; y: degradado._r; radiusX: degradado._r; radiusY: degradado._r }
        PathLine { x: degradado.width; y: degradado.height - degradado._r }
        PathArc { x: degradado.width - degradado._r; y: degradado.height; radiusX: degradado._r; radiusY: degradado._r }
        PathLine { x: degradado._r; y: degradado.height }
        PathArc { x: 0; y: degradado.height - degradado._r; radiusX: degradado._r; radiusY: degradado._r }
        PathLine { x: 0; y: degradado._r }
        PathArc { x: degradado._r; y: 0; radiusX: degradado._r; radiusY: degradado._r }
    }
}
