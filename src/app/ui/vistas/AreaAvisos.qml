import QtQuick
import Brisalumen

// Where the brief notices show: a floating dark bar at the bottom centre
// of the area it fills. The shell places one above its content.
Item {
    id: area
    // Distance from the bottom edge (the shell lifts it above its bars).
    property real margenInferior: 24

    readonly property bool mostrando: Avisos.visible

    Component.onCompleted: Avisos.registrarArea(area)
    Component.onDestruction: Avisos.retirarArea(area)

    Item {
        id: barra
        objectName: "barraAviso"
        // As wide as the text on one line (the row's own implicit width only
        // follows the width given to the text, so it kept every notice at the
        // minimum and wrapped short ones); it wraps beyond the maximum.
        width: Math.min(Math.max(Math.ceil(texto.implicitWidth) + 32
                                 + (accion.visible ? accion.implicitWidth + fila.spacing : 0), 240),
                        Math.min(Tema.anchoAreaAvisos, area.width - 32))
        height: Math.max(48, texto.implicitHeight + 28)
        anchors.horizontalCenter: parent.horizontalCenter
        y: area.height - area.margenInferior - height + (Avisos.visible ? 0 : 16)
        opacity: Avisos.visible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Tema.duracionCorta } }
        Behavior on y { NumberAnimation { duration: Tema.duracionMedia; easing.type: Tema.curvaSalida } }

        Resplandor {
            anchors.fill: fondo
            anchors.topMargin: Tema.espacio3xs
            anchors.bottomMargin: -4
            glowRadius: 14
            spread: 0
            color: Tema.sombra
            cornerRadius: fondo.radius + glowRadius
        }
        Rectangle {
            id: fondo
            anchors.fill: parent
            radius: Tema.radioAviso
            color: Tema.superficieAlta
            border.width: 1
            border.color: Tema.bordeEmergente
        }
        Row {
            id: fila
            anchors.left: parent.left
            anchors.leftMargin: Tema.espacioXl
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioXs
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacioXs
            Text {
                textFormat: Text.PlainText
                id: texto
                objectName: "textoAviso"
                width: parent.width - (accion.visible ? accion.width + parent.spacing : 0) - 8
                anchors.verticalCenter: parent.verticalCenter
                text: Avisos.texto
                color: Tema.texto
                font: Tema.cuerpoMediano
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            BotonTexto {
                id: accion
                visible: Avisos.accion !== ""
                text: Avisos.accion
                anchors.verticalCenter: parent.verticalCenter
                onClicked: Avisos.pulsarAccion()
            }
        }
    }
}
