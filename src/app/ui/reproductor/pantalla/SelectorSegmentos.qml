pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A row of segments of which one is chosen ({valor, texto} each). Each
// segment is a tab for the keyboard and a screen reader.
Rectangle {
    id: selector
    property var opciones: []
    property string elegido: ""
    signal elegir(string valor)

    implicitWidth: fila.implicitWidth + 8
    implicitHeight: 40
    radius: height / 2
    color: Tema.superficieAlta

    Accessible.role: Accessible.PageTabList

    Row {
        id: fila
        anchors.centerIn: parent
        Repeater {
            model: selector.opciones
            delegate: Rectangle {
                id: segmento
                required property var modelData
                readonly property bool marcado: modelData.valor === selector.elegido
                objectName: "segmento-" + modelData.valor
                width: Math.max(96, etiqueta.implicitWidth + 32)
                height: 32
                radius: height / 2
                color: marcado ? Tema.acento : "transparent"
                Behavior on color { ColorAnimation { duration: Tema.duracionCorta } }
                activeFocusOnTab: true

                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.texto
                Accessible.checkable: true
                Accessible.checked: marcado
                Accessible.onPressAction: segmento.activar()
                Keys.onReturnPressed: segmento.activar()
                Keys.onEnterPressed: segmento.activar()
                Keys.onSpacePressed: segmento.activar()

                function activar() { selector.elegir(modelData.valor) }

                Texto {
                    id: etiqueta
                    anchors.centerIn: parent
                    text: segmento.modelData.texto
                    font: Tema.etiquetaGrande
                    color: segmento.marcado ? Tema.sobreAcento : Tema.textoSecundario
                    Accessible.ignored: true
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: segmento.activar()
                }
                AnilloFoco { radio: segmento.radius; activo: segmento.activeFocus }
            }
        }
    }
}
