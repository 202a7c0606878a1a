pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Brisalumen

// Lyrics in up to four languages (a list of {idioma, texto}): the choice of
// language, following the song, the text size, and the text itself, which
// scrolls along with the song while following is on. Any scrolling by the
// listener stops following; the follow button starts it again.
Item {
    id: vista
    objectName: "letras"
    property var letras: []
    // The song's progress, 0 … 1, when `conAvance`.
    property real avance: 0
    property bool conAvance: false
    property real tamanoTexto: 17
    property real margen: 20

    readonly property var idiomas: (vista.letras || []).map((l) => l.idioma)
    property string _idioma: LogicaPantalla.idiomaInicial(idiomas)
    property bool _seguir: true
    readonly property real escala: Preferencias.escalaLetra
    readonly property string _texto: {
        const l = (vista.letras || []).find((x) => x.idioma === vista._idioma)
        return l ? l.texto.trim() : ""
    }

    function seguirA(p) {
        if (!_seguir || !conAvance || !area.visible)
            return
        const destino = LogicaPantalla.destinoLetra(p, area.contentHeight - area.height)
        if (LogicaPantalla.hayQueDesplazar(destino, area.contentY))
            seguimiento.ir(area.contentY, destino)
    }
    function dejarDeSeguir() {
        if (!_seguir)
            return
        _seguir = false
        seguimiento.parar()
    }

    onAvanceChanged: seguirA(avance)
    on_SeguirChanged: if (_seguir) seguirA(avance)

    SeguimientoLetra {
        id: seguimiento
        duracion: Tema.duracionSeguirLetra
        onDesplazamientoChanged: area.ponerDesplazamiento(desplazamiento)
    }

    Texto {
        anchors.centerIn: parent
        width: parent.width - 2 * vista.margen
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: vista.idiomas.length === 0
        text: "Esta canción todavía no tiene letra."
        color: Tema.textoApagado
    }

    RowLayout {
        id: cabecera
        visible: vista.idiomas.length > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: vista.margen
        anchors.rightMargin: LogicaPantalla.margenDerechoCabecera(vista.margen)
        spacing: Tema.espacio3xs

        Flow {
            Layout.fillWidth: true
            spacing: Tema.espacio2xs
            Repeater {
                model: vista.idiomas
                delegate: Chip {
                    required property string modelData
                    objectName: "idioma-" + modelData
                    text: LogicaPantalla.nombreIdioma(modelData)
                    checked: modelData === vista._idioma
                    Accessible.onPressAction: elegir()
                    // Choosing the shown language keeps it chosen.
                    onClicked: elegir()
                    function elegir() {
                        vista._idioma = modelData
                        checked = Qt.binding(() => modelData === vista._idioma)
                    }
                }
            }
        }
        BotonLetra {
            objectName: "seguirLetra"
            visible: vista.conAvance
            icono: vista._seguir ? "lock_clock" : "swipe_vertical"
            color: vista._seguir ? Tema.acento : Tema.textoApagado
            sugerencia: vista._seguir ? "Dejar de seguir la canción" : "Seguir la canción"
            accion: () => { vista._seguir = !vista._seguir }
        }
        BotonLetra {
            icono: "text_decrease"
            sugerencia: "Letra más pequeña"
            accion: LogicaPantalla.puedeReducir(vista.escala)
                    ? () => Preferencias.cambiarEscalaLetra(LogicaPantalla.escalaMenor(vista.escala)) : null
        }
        BotonLetra {
            icono: "text_increase"
            sugerencia: "Letra más grande"
            accion: LogicaPantalla.puedeAmpliar(vista.escala)
                    ? () => Preferencias.cambiarEscalaLetra(LogicaPantalla.escalaMayor(vista.escala)) : null
        }
    }

    Flickable {
        id: area
        objectName: "areaLetra"
        visible: vista.idiomas.length > 0
        anchors.top: cabecera.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: texto.height
        boundsBehavior: Flickable.StopAtBounds

        // Offsets set by following are not the listener's scrolling.
        property bool _propio: false
        function ponerDesplazamiento(v) {
            _propio = true
            contentY = Math.max(0, Math.min(v, contentHeight - height))
            _propio = false
        }
        onMovementStarted: vista.dejarDeSeguir()
        onFlickStarted: vista.dejarDeSeguir()
        onContentYChanged: if (!_propio && (moving || dragging || barra.pressed)) vista.dejarDeSeguir()

        ScrollBar.vertical: ScrollBar {
            id: barra
            policy: ScrollBar.AsNeeded
        }

        TextEdit {
            id: texto
            objectName: "textoLetra"
            width: area.width
            padding: vista.margen
            text: vista._texto
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            // Selecting does not take the keys: the shortcuts stay with the page.
            activeFocusOnPress: false
            wrapMode: TextEdit.Wrap
            color: Tema.texto
            selectionColor: Qt.rgba(Tema.acento.r, Tema.acento.g, Tema.acento.b, 0.4)
            font.family: Tema.fuente
            font.weight: Font.DemiBold
            font.pixelSize: Math.round(vista.tamanoTexto * vista.escala)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            onTextChanged: interlineado.aplicar()
            Interlineado {
                id: interlineado
                documento: texto.textDocument
                proporcion: 1.65
            }
        }
    }
}
