import QtQuick
import Brisalumen
import QtQuick.Shapes

// Three soft coloured blobs that drift with the background clock.
Item {
    id: manchas
    property real fondo: 0
    readonly property real r: 0.45 * Math.max(width, height)
    readonly property real onda: Math.sin(Math.PI * fondo)

    CirculoRadialIntro {
        radio: manchas.r
        x: (0.15 + 0.1 * manchas.fondo) * manchas.width - radio
        y: (0.2 + 0.08 * manchas.onda) * manchas.height - radio
        paradas: [
            GradientStop { position: 0; color: Qt.rgba(1, 0x3D / 255, 0x5A / 255, 0.28) },
            GradientStop { position: 1; color: Qt.rgba(1, 0x3D / 255, 0x5A / 255, 0) }
        ]
    }
    CirculoRadialIntro {
        radio: 0.9 * manchas.r
        x: (0.85 - 0.12 * manchas.fondo) * manchas.width - radio
        y: (0.35 + 0.1 * manchas.fondo) * manchas.height - radio
        paradas: [
            GradientStop { position: 0; color: Qt.rgba(0xB4 / 255, 0x4D / 255, 1, 0.24) },
            GradientStop { position: 1; color: Qt.rgba(0xB4 / 255, 0x4D / 255, 1, 0) }
        ]
    }
    CirculoRadialIntro {
        radio: manchas.r
        x: (0.5 + 0.1 * manchas.onda) * manchas.width - radio
        y: (0.9 - 0.1 * manchas.fondo) * manchas.height - radio
        paradas: [
            GradientStop { position: 0; color: Qt.rgba(0x4D / 255, 0x7C / 255, 1, 0.26) },
            GradientStop { position: 1; color: Qt.rgba(0x4D / 255, 0x7C / 255, 1, 0) }
        ]
    }
}
