import QtQuick
import Brisalumen

// The root page of a tab whose screen is not part of the build yet.
Item {
    id: pagina
    property string titulo: ""
    property string icono: ""

    Column {
        anchors.centerIn: parent
        spacing: Tema.espacioL
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: pagina.icono
            font.family: Tema.fuenteIconos
            font.pixelSize: Tema.ladoIconoVacio
            color: Tema.textoTenue
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: pagina.titulo
            font.family: Tema.fuente
            font.pixelSize: Tema.tamanoTitularPagina
            font.weight: Font.ExtraBold
            font.letterSpacing: -0.4
            color: Tema.texto
        }
    }
}
