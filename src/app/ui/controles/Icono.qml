import QtQuick

// One Material icon, named by its ligature ("play_arrow") or by its code
// point (0xe037). Sized by `lado`, coloured by `color`.
Text {
    textFormat: Text.PlainText
    id: icono
    property string nombre: ""
    property int codigo: 0
    property real lado: Tema.ladoIcono

    text: codigo > 0 ? String.fromCodePoint(codigo) : nombre
    font.family: Tema.fuenteIconos
    font.pixelSize: lado
    color: Tema.texto
    width: lado
    height: lado
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: true
}
