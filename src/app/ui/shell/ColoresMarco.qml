pragma Singleton
import QtQuick
import Brisalumen

// The frame's colours until the shared theme joins; same names as the theme's.
QtObject {
    readonly property color acento: "#FF3D5A"
    readonly property color secundario: "#4D7CFF"
    readonly property color violeta: "#B44DFF"
    readonly property color fondo: "#07080D"
    readonly property color superficie: "#12141D"
    readonly property color panelOscuro: "#0C0E15"
    readonly property color relleno: "#181B26"
    readonly property color superficieAlta: "#212533"
    readonly property color texto: "#F2F4F8"
    readonly property color textoApagado: "#8E97AA"
    readonly property color textoSecundario: "#C3C9D6"
    readonly property color textoTenue: "#5F677A"
    readonly property color divisor: "#12FFFFFF"
    readonly property color capaHover: "#14FFFFFF"
    readonly property color capaPresion: "#24FFFFFF"
    readonly property string fuente: "Inter"
    readonly property string fuenteIconos: "Material Icons"
}
