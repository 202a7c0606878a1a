pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The comment field: one to four lines, then it scrolls. At most the
// service's length: what is typed or pasted past it is cut off. Ctrl+Enter
// sends; Tab leaves the field.
Rectangle {
    id: marco
    property alias text: area.text
    property alias area: area
    property string pista: ""
    property bool soloLectura: false
    signal enviar()

    FontMetrics { id: medidas; font: area.font }
    readonly property real _altoMaximo: area.topPadding + area.bottomPadding + 4 * medidas.lineSpacing

    implicitHeight: Math.min(area.implicitHeight, _altoMaximo)
    radius: Tema.radioCampo
    color: Tema.relleno
    border.width: area.activeFocus ? Tema.bordeCampoFoco : 0
    border.color: Tema.acento

    Flickable {
        id: desplazable
        anchors.fill: parent
        contentWidth: width
        contentHeight: area.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        T.TextArea.flickable: T.TextArea {
            id: area
            objectName: "campoComentario"
            // The template leaves the padding out of its own size.
            implicitWidth: contentWidth + leftPadding + rightPadding
            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Tema.espacioM
            leftPadding: Tema.espacioXl
            rightPadding: Tema.espacioXl
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            readOnly: marco.soloLectura
            font: Tema.cuerpoMediano
            color: Tema.texto
            selectionColor: Tema.seleccionTexto
            selectedTextColor: Tema.texto
            placeholderText: marco.pista
            placeholderTextColor: Tema.textoApagado
            selectByMouse: true
            activeFocusOnTab: true
            Accessible.role: Accessible.EditableText
            Accessible.name: marco.pista
            // The template draws no hint of its own.
            Text {
                textFormat: Text.PlainText
                visible: area.length === 0 && area.preeditText.length === 0
                text: area.placeholderText
                font: area.font
                color: area.placeholderTextColor
                x: area.leftPadding
                y: area.topPadding
                width: area.width - area.leftPadding - area.rightPadding
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            cursorDelegate: Rectangle {
                width: 2
                color: Tema.acento
                visible: area.activeFocus && area.cursorVisible
            }

            onTextChanged: {
                if (length <= LogicaComentarios.largoMaximo)
                    return
                const s = LogicaComentarios.sobrante(text, cursorPosition)
                if (s.desde !== undefined)
                    remove(s.desde, s.hasta)
            }
            Keys.onPressed: (e) => {
                if ((e.key === Qt.Key_Return || e.key === Qt.Key_Enter) && (e.modifiers & Qt.ControlModifier)) {
                    e.accepted = true
                    marco.enviar()
                } else if (e.key === Qt.Key_Tab || e.key === Qt.Key_Backtab) {
                    const adelante = e.key === Qt.Key_Tab && !(e.modifiers & Qt.ShiftModifier)
                    const siguiente = area.nextItemInFocusChain(adelante)
                    if (siguiente) {
                        e.accepted = true
                        siguiente.forceActiveFocus(adelante ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                    }
                }
            }
        }
    }
}
