import QtQuick
import Brisalumen

// One piece of a message laid out word by word: plain text, a line end,
// or a mention or link, the only pieces a user can act on (a tap, Enter or
// Space, a screen reader's press). Everything is plain text as written.
Texto {
    id: tramo
    property var pieza: ({ tipo: "texto", texto: "", destino: "", vacia: false })
    property bool mia: false
    // The width of the line the piece sits on.
    property real anchoLinea: 0
    // Its width on one line, measured by the caller.
    property real anchoNatural: 0

    readonly property bool salto: pieza.tipo === "salto"
    readonly property bool mencion: pieza.tipo === "mencion"
    readonly property bool enlace: pieza.tipo === "enlace"
    readonly property bool activo: mencion || enlace

    function abrir() {
        if (mencion)
            Pantallas.abrirPerfil(pieza.destino)
        else if (enlace)
            Enlaces.abrirFuera(pieza.destino)
    }

    text: salto ? "" : pieza.texto
    // A line end takes the whole line, so what follows starts the next one;
    // an empty line keeps its height.
    width: salto ? anchoLinea : Math.min(anchoNatural, anchoLinea)
    height: salto && !pieza.vacia ? 0 : implicitHeight
    // Only a piece longer than the line breaks, anywhere.
    wrapMode: anchoNatural > anchoLinea ? Text.WrapAnywhere : Text.NoWrap
    font.pixelSize: Tema.tamanoTextoChat
    font.weight: activo ? Font.ExtraBold : Font.Normal
    font.underline: enlace
    lineHeight: Tema.altoLineaChat
    color: mia ? Tema.sobreAcento : mencion ? Tema.acento : enlace ? Tema.enlaceChat : Tema.texto

    activeFocusOnTab: activo
    Accessible.ignored: !activo
    Accessible.role: activo ? Accessible.Link : Accessible.StaticText
    Accessible.name: text
    Accessible.description: mencion ? "Ver perfil de " + pieza.destino : enlace ? "Abrir en el navegador" : ""
    Accessible.onPressAction: tramo.abrir()
    Keys.onReturnPressed: tramo.abrir()
    Keys.onEnterPressed: tramo.abrir()
    Keys.onSpacePressed: tramo.abrir()

    TapHandler {
        enabled: tramo.activo
        onTapped: tramo.abrir()
    }
    HoverHandler {
        enabled: tramo.activo
        cursorShape: Qt.PointingHandCursor
    }
    AnilloFoco {
        radio: 4
        activo: tramo.activeFocus
    }
}
