import QtQuick
import Brisalumen

// "¿Borrar todas las descargas?"
Dialogo {
    id: dialogo
    objectName: "dialogoBorrarDescargas"
    signal confirmado()
    title: "¿Borrar todas las descargas?"
    contentItem: Texto {
        text: "Las canciones seguirán en la app, pero ya no podrás escucharlas sin conexión."
        wrapMode: Text.Wrap
        color: Tema.textoSecundario
        font: Tema.cuerpoMediano
    }
    botones: [
        BotonTexto { text: "Cancelar"; onClicked: dialogo.close() },
        BotonRelleno { objectName: "botonConfirmarBorrado"; text: "Borrar"; onClicked: { dialogo.close(); dialogo.confirmado() } }
    ]
    onClosed: destroy()
}
