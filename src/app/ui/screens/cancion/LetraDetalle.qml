import QtQuick
import Brisalumen

// "Letra": the lyrics view of the player views with the song's lyrics.
// Until that view is part of the build, the text of the first language
// (romaji when there is one) shows plainly.
Column {
    id: letra
    required property var letras    // [Letra {idioma, texto}]
    property real alto: 460

    readonly property url _vista: AppNav.vista("Letras")

    spacing: Tema.espacioM

    Titular { width: parent.width; titulo: "Letra" }

    Rectangle {
        width: parent.width
        height: letra.alto
        radius: Tema.radioTarjeta
        color: Tema.panelOscuro

        Loader {
            id: vistaLetras
            anchors.fill: parent
            active: String(letra._vista) !== ""
            Component.onCompleted: if (active) setSource(letra._vista, { letras: letra.letras, tamanoTexto: 18 })
        }

        Flickable {
            id: sencilla
            visible: !vistaLetras.active
            anchors.fill: parent
            anchors.margins: Tema.espacio3xl
            clip: true
            contentHeight: texto.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            readonly property var _elegida: {
                const l = letra.letras || []
                for (let i = 0; i < l.length; ++i)
                    if (l[i].idioma === "romaji")
                        return l[i]
                return l.length > 0 ? l[0] : null
            }
            TextEdit {
                id: texto
                width: sencilla.width
                visible: sencilla._elegida !== null
                text: sencilla._elegida ? sencilla._elegida.texto.trim() : ""
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                color: Tema.texto
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoCabecera
                font.weight: Font.DemiBold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Texto {
            visible: !vistaLetras.active && sencilla._elegida === null
            anchors.centerIn: parent
            text: "Esta canción todavía no tiene letra."
            color: Tema.textoSecundario
            font: Tema.cuerpoMediano
        }
    }
}
