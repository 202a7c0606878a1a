pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The chat's compose field: one to five lines, then it scrolls. Enter sends
// (Shift+Enter starts a new line); `limite` characters at most, 0 for none:
// what is typed or pasted past it is left out.
Rectangle {
    id: campo
    property int limite: 0
    property alias text: area.text
    readonly property alias area: area
    signal enviar()

    readonly property real _alto: Math.min(area.implicitHeight, 5 * metrica.lineSpacing + area.topPadding + area.bottomPadding)

    function enfocar() { area.forceActiveFocus() }

    implicitWidth: 280
    implicitHeight: Math.max(44, _alto)
    radius: 22
    color: Tema.relleno

    FontMetrics { id: metrica; font: area.font }

    Flickable {
        id: desplazable
        anchors.fill: parent
        anchors.leftMargin: Tema.espacio3xs
        anchors.rightMargin: Tema.espacio3xs
        clip: true
        contentWidth: width
        contentHeight: area.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        T.TextArea.flickable: T.TextArea {
            id: area
            objectName: "campoMensaje"
            leftPadding: Tema.espacioL
            rightPadding: Tema.espacioL
            topPadding: Tema.espacioM
            bottomPadding: Tema.espacioM
            wrapMode: TextEdit.Wrap
            font: Tema.cuerpoGrande
            color: Tema.texto
            selectionColor: Tema.seleccionTexto
            selectedTextColor: Tema.texto
            placeholderText: "Escribe un mensaje…"
            placeholderTextColor: Tema.textoApagado
            activeFocusOnTab: true
            selectByMouse: true
            persistentSelection: false
            cursorDelegate: Rectangle {
                width: 2
                color: Tema.acento
                visible: area.activeFocus && area.cursorVisible
            }
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText

            Keys.onPressed: (e) => {
                if ((e.key === Qt.Key_Return || e.key === Qt.Key_Enter) && !(e.modifiers & Qt.ShiftModifier)
                        && area.preeditText === "") {
                    e.accepted = true
                    campo.enviar()
                }
            }
            onTextChanged: {
                if (campo.limite <= 0 || length <= campo.limite)
                    return
                const r = LogicaChat.sobrante(text, cursorPosition, campo.limite)
                if (r)
                    remove(r.inicio, r.fin)
            }

            Text {
                visible: area.length === 0 && area.preeditText === ""
                text: area.placeholderText
                font: area.font
                color: area.placeholderTextColor
                x: area.leftPadding
                y: area.topPadding
                width: area.width - area.leftPadding - area.rightPadding
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.width: Tema.bordeCampoFoco
        border.color: Tema.acento
        opacity: area.activeFocus ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Tema.duracionEstado } }
    }
}
