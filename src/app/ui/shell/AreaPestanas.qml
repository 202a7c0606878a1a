pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The five tab stacks, all alive at once; only the selected one shows, so
// every tab keeps its pages and scroll positions. A tab's root screen is
// built on its first visit, which keeps start-up and memory to the home.
Rectangle {
    id: area
    color: Tema.panelOscuro
    radius: Tema.radioAreaPestanas
    clip: true

    Repeater {
        model: AppNav.pestanas
        delegate: FocusScope {
            id: hueco
            required property int index
            required property var modelData
            anchors.fill: parent
            readonly property bool elegida: index === AppNav.pestana
            visible: elegida
            focus: visible
            onElegidaChanged: if (elegida) construirRaiz()
            // Directional focus stops at the edge of the tab.
            activeFocusOnTab: false

            function construirRaiz() {
                if (pila.depth > 0)
                    return
                const url = AppNav.vista(hueco.modelData.pantalla)
                if (String(url) !== "")
                    pila.push(url)
                else
                    pila.push(AppNav.vista("PaginaVacia"), { titulo: hueco.modelData.nombre, icono: hueco.modelData.icono })
            }

            PilaPaginas {
                id: pila
                objectName: "pila" + hueco.index
                anchors.fill: parent
                focus: true
                Component.onCompleted: {
                    if (hueco.elegida)
                        hueco.construirRaiz()
                    AppNav.registrarPila(hueco.index, pila)
                }
                Component.onDestruction: AppNav.registrarPila(hueco.index, null)
            }
        }
    }
}
