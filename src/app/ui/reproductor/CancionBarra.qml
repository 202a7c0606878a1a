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
        spacing: Tema.espacioM

        CoverCancion {
            id: portada
            objectName: "portada-actual"
            anchors.verticalCenter: parent.verticalCenter
            cancion: parte.cancion
            archivoLocal: { Downloads.revision; return parte.cancion ? Downloads.rutaPortadaDe(parte.cancion.id) : "" }
            lado: 58
            radio: Tema.radioPortada
            // The same as the bar's full-screen button: no second Tab stop.
            AreaPulsable {
                anchors.fill: parent
                activeFocusOnTab: false
                nombre: "Pantalla completa"
                radio: Tema.radioPortada
                onClicked: parte.pedirReproductor()
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - portada.width - corazon.width - 24
            spacing: Tema.espacio4xs
            Texto {
                objectName: "tituloBarra"
                width: Math.min(implicitWidth, parent.width)
                text: parte.cancion ? parte.cancion.title : ""
                color: Tema.texto
                font.pixelSize: Tema.tamanoNormal
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
                AreaPulsable {
                    anchors.fill: parent
                    nombre: parte.cancion ? "Letra y detalles de «" + parte.cancion.title + "»" : ""
                    onClicked: if (parte.cancion) Pantallas.abrirCancion(parte.cancion.id)
                }
            }
            Texto {
                width: parent.width
                text: parte.cancion ? parte.cancion.subtitle : ""
                visible: text !== ""
                color: Tema.textoApagado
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
