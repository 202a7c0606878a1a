import QtQuick
import Brisalumen

// "Inicia sesión": the sign-in gate's question.
Dialogo {
    id: dialogo
    property string motivo: "Para esto necesitas tu cuenta de Brisalumen Music."
    signal respondido(bool si)
    property bool _dado: false

    function _responder(si) {
        if (_dado)
            return
        _dado = true
        respondido(si)
        close()
    }

    title: "Inicia sesión"
    contentItem: Text {
        textFormat: Text.PlainText
        text: dialogo.motivo
        wrapMode: Text.Wrap
        color: Tema.textoSecundario
        font: Tema.cuerpoMediano
    }
    botones: [
        BotonTexto { text: "Ahora no"; onClicked: dialogo._responder(false) },
        BotonRelleno { objectName: "botonIniciarSesion"; text: "Iniciar sesión"; onClicked: dialogo._responder(true) }
    ]
    onClosed: {
        _responder(false)
        destroy()
    }
}
