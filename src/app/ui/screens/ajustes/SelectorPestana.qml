pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The start tab's drop-down: a button that shows the chosen tab and opens
// the five choices.
BotonContorno {
    id: selector
    property int valor: 0
    signal elegir(int pestana)

    readonly property var _nombres: LogicaAjustes.pestanas()
    text: _nombres[valor] !== undefined ? _nombres[valor] : _nombres[0]
    leftPadding: Tema.espacioXl
    rightPadding: Tema.espacioXs
    // The choice, then the drop-down's arrow after it.
    contentItem: Row {
        spacing: Tema.espacio3xs
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: selector.text
            font: selector.font
            color: selector._tinta
        }
        Icono {
            anchors.verticalCenter: parent.verticalCenter
            nombre: "arrow_drop_down"
            lado: 20
            color: selector._tinta
        }
    }
    Accessible.role: Accessible.ComboBox
    Accessible.name: "Pantalla de inicio: " + text
    onClicked: menu.popup(selector, 0, selector.height)

    MenuEmergente {
        id: menu
        objectName: "menuPestanaInicial"
        Instantiator {
            model: selector._nombres
            delegate: ElementoMenu {
                required property string modelData
                required property int index
                text: modelData
                checkable: true
                checked: selector.valor === index
                onTriggered: selector.elegir(LogicaAjustes.pestanaElegida(index))
            }
            onObjectAdded: (i, o) => menu.insertItem(i, o)
            onObjectRemoved: (i, o) => menu.removeItem(o)
        }
    }
}
