import QtQuick
import Brisalumen

// The left part of the player bar: cover, title, artist and the heart.
Item {
    id: parte
    property var cancion: null
    signal pedirReproductor()

    Row {
        visible: parte.cancion !== null && parte.cancion !== undefined
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 12

        CoverCancion {
            id: portada
            objectName: "portada-actual"
            anchors.verticalCenter: parent.verticalCenter
            cancion: parte.cancion
            archivoLocal: { Downloads.revision; return parte.cancion ? Downloads.rutaPortadaDe(parte.cancion.id) : "" }
            lado: 58
            radio: 6
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: parte.pedirReproductor()
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - portada.width - corazon.width - 24
            spacing: 2
            Text {
                textFormat: Text.PlainText
                objectName: "tituloBarra"
                width: Math.min(implicitWidth, parent.width)
                text: parte.cancion ? parte.cancion.title : ""
                color: Tema.texto
                font.family: Tema.fuente
                font.pixelSize: 14
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: if (parte.cancion) Pantallas.abrirCancion(parte.cancion.id)
                }
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: parte.cancion ? parte.cancion.subtitle : ""
                visible: text !== ""
                color: Tema.textoApagado
                font.family: Tema.fuente
                font.pointSize: 9.375 // 12.5 logical pixels
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        BotonFavorita {
            id: corazon
            anchors.verticalCenter: parent.verticalCenter
            cancion: parte.cancion
            tamano: 20
        }
    }
}
