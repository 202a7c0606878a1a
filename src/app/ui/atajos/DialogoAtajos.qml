pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as C
import Brisalumen

// "Atajos de teclado": the keys and mouse buttons the shell interprets, in
// groups; scrolls when the window is short.
Dialogo {
    id: dialogo
    objectName: "dialogoAtajos"
    title: "Atajos de teclado"
    signal terminado()

    readonly property var _grupos: TablasAyuda.atajos()
    readonly property real _altoMaximo: parent ? parent.height - 48 - implicitHeaderHeight - implicitFooterHeight
                                                 - topPadding - bottomPadding : 400

    onOpened: lista.forceActiveFocus()
    onClosed: {
        terminado()
        destroy()
    }

    contentItem: Flickable {
        id: lista
        objectName: "listaAtajos"
        implicitWidth: 520
        implicitHeight: Math.max(120, Math.min(columna.implicitHeight, dialogo._altoMaximo))
        contentHeight: columna.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        C.ScrollBar.vertical: C.ScrollBar { policy: C.ScrollBar.AsNeeded }
        // The keyboard reads the rest of the list as the wheel does.
        function _mover(d) {
            contentY = Math.max(0, Math.min(contentHeight - height, contentY + d))
        }
        Keys.onUpPressed: _mover(-40)
        Keys.onDownPressed: _mover(40)
        Keys.onPressed: (e) => {
            if (e.key === Qt.Key_PageUp || e.key === Qt.Key_PageDown) {
                _mover((e.key === Qt.Key_PageUp ? -1 : 1) * (height - 40))
                e.accepted = true
            }
        }

        Column {
            id: columna
            width: lista.width
            spacing: Tema.espacio3xs
            Repeater {
                model: dialogo._grupos
                delegate: Column {
                    id: grupo
                    required property var modelData
                    required property int index
                    width: columna.width
                    topPadding: index > 0 ? Tema.espacioXl : 0
                    spacing: Tema.espacio2xs
                    Texto {
                        encabezado: true
                        text: grupo.modelData.titulo.toUpperCase()
                        color: Tema.acento
                        font.pixelSize: Tema.tamanoPequeno
                        font.weight: Font.Bold
                        font.letterSpacing: 1.4
                        bottomPadding: Tema.espacio4xs
                    }
                    Repeater {
                        model: grupo.modelData.atajos
                        delegate: Item {
                            id: fila
                            required property var modelData
                            width: grupo.width
                            height: Math.max(descripcion.implicitHeight, tecla.height) + 6
                            Texto {
                                id: descripcion
                                width: fila.width * 5 / 9 - 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: fila.modelData.descripcion
                                color: Tema.textoSecundario
                                font: Tema.cuerpoMediano
                                wrapMode: Text.Wrap
                            }
                            Rectangle {
                                id: tecla
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(etiqueta.implicitWidth + 16, fila.width * 4 / 9)
                                height: etiqueta.implicitHeight + 8
                                radius: 6
                                color: Tema.fondo
                                border.width: 1
                                border.color: Tema.contorno
                                Texto {
                                    id: etiqueta
                                    objectName: "teclaAtajo"
                                    anchors.fill: parent
                                    anchors.leftMargin: Tema.espacioXs
                                    anchors.rightMargin: Tema.espacioXs
                                    horizontalAlignment: Text.AlignRight
                                    verticalAlignment: Text.AlignVCenter
                                    text: fila.modelData.tecla
                                    font: Tema.etiquetaMediana
                                    elide: Text.ElideLeft
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    botones: [
        BotonTexto { objectName: "cerrarAtajos"; text: "Cerrar"; onClicked: dialogo.close() }
    ]
}
