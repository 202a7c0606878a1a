pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// "Novedades de la versión …": the notes of one version, or of the one the
// help falls back to when the version has none.
Dialogo {
    id: dialogo
    objectName: "dialogoNovedades"
    property string version: ""
    signal terminado()

    readonly property var _entrada: TablasAyuda.notas(version)
    title: "Novedades de la versión " + _entrada.version

    onOpened: genial.forceActiveFocus()
    onClosed: {
        terminado()
        destroy()
    }

    header: Row {
        topPadding: Tema.espacio4xl
        leftPadding: Tema.espacio4xl
        rightPadding: Tema.espacio4xl
        spacing: Tema.espacioS
        IconoDegradado {
            objectName: "destelloNovedades"
            anchors.verticalCenter: parent.verticalCenter
            lado: 28
        }
        Texto {
            encabezado: true
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, dialogo.width - 48 - 38)
            text: dialogo.title
            font: Tema.titularPequeno
            wrapMode: Text.Wrap
        }
    }

    contentItem: Item {
        implicitWidth: 480
        implicitHeight: notas.implicitHeight
        Column {
            id: notas
            width: parent.width
            spacing: Tema.espacio4xs
            Repeater {
                model: dialogo._entrada.notas
                delegate: Row {
                    id: nota
                    required property var modelData
                    width: notas.width
                    spacing: Tema.espacioL
                    topPadding: Tema.espacio2xs
                    bottomPadding: Tema.espacio2xs
                    Icono {
                        objectName: "iconoNota"
                        anchors.verticalCenter: parent.verticalCenter
                        nombre: nota.modelData.icono
                        color: Tema.acento
                    }
                    Column {
                        width: nota.width - Tema.ladoIcono - nota.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        Texto {
                            width: parent.width
                            text: nota.modelData.titulo
                            font.pixelSize: Tema.tamanoNormal
                            font.weight: Font.Bold
                            wrapMode: Text.Wrap
                        }
                        Texto {
                            width: parent.width
                            text: nota.modelData.texto
                            color: Tema.textoApagado
                            font: Tema.cuerpoMediano
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }

    botones: [
        BotonRelleno { id: genial; objectName: "botonGenial"; text: "¡Genial!"; onClicked: dialogo.close() }
    ]
}
