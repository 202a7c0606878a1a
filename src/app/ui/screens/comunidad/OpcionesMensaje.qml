import QtQuick
import Brisalumen

// The options of one message, as a bottom sheet: the author's profile and
// copying the text.
HojaInferior {
    id: hoja
    property var mensaje: null

    readonly property var _autor: mensaje ? mensaje.user : null

    width: parent ? Math.min(parent.width, 560) : 560

    FilaHoja {
        id: primera
        objectName: "opcionVerPerfil"
        width: parent ? parent.width : 0
        focus: true
        icono: "person"
        texto: "Ver perfil de " + (hoja._autor ? hoja._autor.displayName : "")
        onElegida: {
            const usuario = hoja._autor ? hoja._autor.username : ""
            hoja.close()
            if (usuario !== "")
                Pantallas.abrirPerfil(usuario)
        }
    }
    FilaHoja {
        objectName: "opcionCopiar"
        width: parent ? parent.width : 0
        icono: "content_copy"
        texto: "Copiar mensaje"
        onElegida: {
            const cuerpo = hoja.mensaje ? hoja.mensaje.body : ""
            hoja.close()
            LogicaChat.copiar(cuerpo)
            Avisos.aviso("Mensaje copiado")
        }
    }
    Item { width: 1; height: 8 }
    onOpened: primera.forceActiveFocus()
    onClosed: destroy()
}
