import QtQuick
import Brisalumen

// The five tab stacks, all alive at once; only the selected one shows, so
// every tab keeps its pages and scroll positions. A tab's root screen is
// built on its first visit, which keeps start-up and memory to the home.
Rectangle {
    id: area
    color: Tema.panelOscuro
    radius: 12
    clip: true

    readonly property var pestanas: [
        { nombre: "Inicio", icono: "home", pantalla: "PantallaInicio" },
        { nombre: "Buscar", icono: "search", pantalla: "PantallaBuscar" },
        { nombre: "Biblioteca", icono: "library_music", pantalla: "PantallaBiblioteca" },
        { nombre: "Rankings", icono: "leaderboard", pantalla: "PantallaRankings" },
        { nombre: "Comunidad", icono: "forum", pantalla: "PantallaComunidad" }
    ]

    Component {
        id: vacia
        PaginaVacia {}
    }

    Repeater {
        model: area.pestanas.length
        delegate: FocusScope {
            id: hueco
            required property int index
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
                const p = area.pestanas[hueco.index]
                const url = AppNav.vista(p.pantalla)
                if (url.toString() !== "")
                    pila.push(url)
                else
                    pila.push(vacia, { titulo: p.nombre, icono: p.icono })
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
