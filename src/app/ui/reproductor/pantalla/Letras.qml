import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Brisalumen

// Lyrics in up to four languages (a list of {idioma, texto}): the choice of
// language, following the song, the text size, and the text itself, which
// scrolls along with the song while following is on. Any scrolling by the
// listener stops following; the follow button starts it again.
Item {
    id: letras
    objectName: "letras"
    property var letras: []
    // The song's progress, 0 … 1, when `conAvance`.
    property real avance: 0
    property bool conAvance: false
    property real tamanoTexto: 17
    property real margen: 20

    readonly property var idiomas: (letras || []).map((l) => l.idioma)
    property string _idioma: LogicaPantalla.idiomaInicial(idiomas)
    property bool _seguir: true
    readonly property real escala: Preferencias.escalaLetra
    readonly property string _texto: {
        const l = (letras || []).find((x) => x.idioma === letras._idioma)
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
        width: parent.width - 2 * letras.margen
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: letras.idiomas.length === 0
        text: "Esta canción todavía no tiene letra."
        color: Tema.textoApagado
    }

    RowLayout {
        id: cabecera
        visible: letras.idiomas.length > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: letras.margen
        anchors.rightMargin: LogicaPantalla.margenDerechoCabecera(letras.margen)
        spacing: 4

        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: letras.idiomas
                delegate: Chip {
                    required property string modelData
                    objectName: "idioma-" + modelData
                    text: LogicaPantalla.nombreIdioma(modelData)
                    checkable: false
                    checked: modelData === letras._idioma
                    Accessible.onPressAction: letras._idioma = modelData
                    onClicked: letras._idioma = modelData
                }
            }
        }
        BotonLetra {
            objectName: "seguirLetra"
            visible: letras.conAvance
            icono: letras._seguir ? "lock_clock" : "swipe_vertical"
            color: letras._seguir ? Tema.acento : Tema.textoApagado
            sugerencia: letras._seguir ? "Dejar de seguir la canción" : "Seguir la canción"
            accion: () => { letras._seguir = !letras._seguir }
        }
        BotonLetra {
            icono: "text_decrease"
            sugerencia: "Letra más pequeña"
            accion: LogicaPantalla.puedeReducir(letras.escala)
                    ? () => Preferencias.cambiarEscalaLetra(LogicaPantalla.escalaMenor(letras.escala)) : null
        }
        BotonLetra {
            icono: "text_increase"
            sugerencia: "Letra más grande"
            accion: LogicaPantalla.puedeAmpliar(letras.escala)
                    ? () => Preferencias.cambiarEscalaLetra(LogicaPantalla.escalaMayor(letras.escala)) : null
        }
    }

    Flickable {
        id: area
        objectName: "areaLetra"
        visible: letras.idiomas.length > 0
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
        onMovementStarted: letras.dejarDeSeguir()
        onFlickStarted: letras.dejarDeSeguir()
        onContentYChanged: if (!_propio && (moving || dragging || barra.pressed)) letras.dejarDeSeguir()

        ScrollBar.vertical: ScrollBar {
            id: barra
            policy: ScrollBar.AsNeeded
        }

        TextEdit {
            id: texto
            objectName: "textoLetra"
            width: area.width
            padding: letras.margen
            text: letras._texto
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            // Selecting does not take the keys: the shortcuts stay with the page.
            activeFocusOnPress: false
            wrapMode: TextEdit.Wrap
            color: Tema.texto
            selectionColor: Qt.rgba(Tema.acento.r, Tema.acento.g, Tema.acento.b, 0.4)
            font.family: Tema.fuente
            font.weight: 600
            font.pixelSize: letras.tamanoTexto * letras.escala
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
