import QtQuick
import QtQuick.Templates as T

// The tooltip of our controls: a small dark label that appears after a
// short rest of the pointer.
T.ToolTip {
    id: sugerencia
    property string texto: ""

    text: texto
    delay: Tema.retardoSugerencia
    timeout: -1
    x: parent ? Math.round((parent.width - implicitWidth) / 2) : 0
    y: -implicitHeight - 6
    margins: Tema.espacio2xs
    padding: 0
    leftPadding: Tema.espacioS
    rightPadding: Tema.espacioS
    topPadding: Tema.espacio2xs
    bottomPadding: Tema.espacio2xs
    implicitWidth: Math.min(Math.ceil(etiqueta.implicitWidth) + leftPadding + rightPadding, 320)
    implicitHeight: Math.ceil(etiqueta.implicitHeight) + topPadding + bottomPadding
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        textFormat: Text.PlainText
        id: etiqueta
        text: sugerencia.text
        font: Tema.cuerpoPequeno
        color: Tema.texto
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        color: Tema.superficieMaxima
        radius: Tema.radioSugerencia
        border.width: 1
        border.color: Tema.bordeSugerencia
    }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Tema.duracionEstado } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Tema.duracionPulsacion } }
}
