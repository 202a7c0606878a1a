pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The narrow layout's bottom navigation bar: five labelled tabs.
Rectangle {
    id: barra
    height: 64
    color: Tema.panelOscuro

    Rectangle {
        width: parent.width
        height: 1
        color: Tema.divisor
    }

    Row {
        anchors.fill: parent
        Repeater {
            model: AppNav.pestanas
            delegate: Item {
                id: destino
                required property int index
                required property var modelData
                readonly property bool seleccionado: AppNav.pestana === index
                width: barra.width / AppNav.pestanas.length
                height: barra.height
                activeFocusOnTab: true
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.nombre
                Accessible.onPressAction: AppNav.cambiarPestana(index)
                Keys.onSpacePressed: AppNav.cambiarPestana(index)
                Keys.onReturnPressed: AppNav.cambiarPestana(index)
                Keys.onEnterPressed: AppNav.cambiarPestana(index)

                Rectangle {
                    id: pastilla
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    height: 28
                    width: destino.seleccionado ? 56 : 32
                    radius: 14
                    color: destino.seleccionado ? Tema.acentoSuave : (zona.containsMouse ? Tema.capaHover : "transparent")
                    border.width: destino.activeFocus ? 2 : 0
                    border.color: Tema.texto
                    Behavior on width { NumberAnimation { duration: Tema.duracionTarjeta; easing.type: Tema.curvaSalida } }
                    Behavior on color { ColorAnimation { duration: Tema.duracionCorta } }
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: destino.seleccionado ? destino.modelData.iconoSeleccionado : destino.modelData.icono
                        font.family: Tema.fuenteIconos
                        font.pixelSize: Tema.ladoIconoBarra
                        color: destino.seleccionado ? Tema.texto : Tema.textoApagado
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: pastilla.bottom
                    anchors.topMargin: Tema.espacio3xs
                    width: parent.width - 4
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: destino.modelData.nombre
                    font.family: Tema.fuente
                    font.pixelSize: Tema.tamanoPequeno
                    font.weight: destino.seleccionado ? Font.Bold : Font.Medium
                    color: destino.seleccionado ? Tema.texto : Tema.textoApagado
                }
                MouseArea {
                    id: zona
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: AppNav.cambiarPestana(destino.index)
                }
            }
        }
    }
}
