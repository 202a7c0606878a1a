import QtQuick
import Brisalumen

// The view of a failed load: the error's text and a way to try again.
Item {
    id: vista
    property var error: null
    property var alReintentar: null

    readonly property string texto: {
        if (error === null || error === undefined)
            return ""
        if (typeof error === "object" && error.mensaje !== undefined)
            return String(error.mensaje)
        return String(error)
    }

    implicitWidth: columna.implicitWidth
    implicitHeight: columna.implicitHeight

    Column {
        id: columna
        anchors.centerIn: parent
        width: Math.min(implicitWidth, vista.width > 0 ? vista.width - 48 : implicitWidth)
        spacing: Tema.espacioXl

        Icono {
            anchors.horizontalCenter: parent.horizontalCenter
            nombre: "wifi_off"
            lado: 48
            color: Tema.textoApagado
        }
        Texto {
            objectName: "textoError"
            width: Math.min(implicitWidth, 420)
            anchors.horizontalCenter: parent.horizontalCenter
            text: vista.texto
            color: Tema.textoSecundario
            font: Tema.cuerpoGrande
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // Spoken when the view appears, not only when a reader reaches it.
            Accessible.role: Accessible.AlertMessage
        }
        BotonRelleno {
            anchors.horizontalCenter: parent.horizontalCenter
            icono: "refresh"
            text: "Reintentar"
            onClicked: if (vista.alReintentar) vista.alReintentar.call(null)
        }
    }
}
