import QtQuick
import Brisalumen

// The glow, the spinning record and the logo that pops up and becomes its label.
Item {
    id: disco
    property real lado: 260
    property real giro: 0
    property real disco: 0
    property real logoEscala: 0.55
    property real logoOpacidad: 0
    readonly property real _disco1: Math.min(disco.disco, 1)

    width: 1.25 * lado
    height: width

    CirculoRadialIntro {
        anchors.centerIn: parent
        radio: 0.6 * disco.lado
        opacity: disco._disco1 * (0.55 + 0.2 * Math.sin(2 * Math.PI * disco.giro))
        paradas: [
            GradientStop { position: 0; color: Tema.haloIntroCentro },
            GradientStop { position: 0.5; color: Tema.haloIntroMedio },
            GradientStop { position: 1; color: Tema.acentoTransparente }
        ]
    }

    ViniloIntro {
        anchors.centerIn: parent
        width: disco.lado
        height: disco.lado
        rotation: 360 * disco.giro
        scale: Math.max(0, Math.min(1.2, disco.disco))
        visible: scale > 0
    }

    Item {
        id: logo
        anchors.centerIn: parent
        width: 0.82 * disco.lado
        height: width
        rotation: 360 * disco.giro * disco._disco1
        scale: disco.logoEscala * (1 - 0.52 * disco._disco1)
        opacity: disco.logoOpacidad

        // The glow of a blurred circle, drawn as a radial gradient: a blur
        // effect would build and compile its shader while the first frames
        // are due.
        CirculoRadialIntro {
            anchors.centerIn: parent
            radio: logo.width / 2 + 30
            paradas: [
                GradientStop { position: 0; color: Tema.brilloIntro },
                GradientStop { position: Math.max(0, (logo.width / 2 - 30) / (logo.width / 2 + 30)); color: Tema.brilloIntro },
                GradientStop { position: (logo.width / 2) / (logo.width / 2 + 30); color: Tema.brilloIntroBorde },
                GradientStop { position: 1; color: Tema.acentoTransparente }
            ]
        }
        // The logo is round in its own pixels: a plain picture, no mask,
        // and no mipmaps (trilinear sampling is the slowest shader a
        // software renderer compiles, and the first frame would wait on it).
        Image {
            anchors.fill: parent
            source: "qrc:/Brisalumen/logo.png"
            sourceSize.width: 256
            sourceSize.height: 256
            smooth: true
            // Decoded off the GUI thread: the logo is still transparent in
            // the first frame.
            asynchronous: true
        }
    }
}
