import QtQuick
import Brisalumen

// The status line; a new text cross-fades in over 300 ms.
Item {
    id: estado
    property string texto: ""
    property bool _enA: true
    implicitWidth: Math.max(a.implicitWidth, b.implicitWidth)
    implicitHeight: a.implicitHeight
    width: implicitWidth
    height: implicitHeight

    onTextoChanged: {
        if (_enA)
            b.text = texto
        else
            a.text = texto
        _enA = !_enA
    }
    Component.onCompleted: a.text = texto

    component Linea: Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        color: Tema.textoApagado
        font.family: Tema.fuente
        font.pixelSize: Tema.tamanoNormal
        Behavior on opacity { NumberAnimation { duration: Tema.fundidoEstadoIntro } }
    }
    Linea { id: a; opacity: estado._enA ? 1 : 0 }
    Linea { id: b; opacity: estado._enA ? 0 : 1 }
}
