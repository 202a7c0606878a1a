import QtQuick
import Brisalumen

// The five tab stacks, all alive at once; only the selected one shows, so
// every tab keeps its pages and scroll positions.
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
            visible: index === AppNav.pestana
            focus: visible
            // Directional focus stops at the edge of the tab.
            activeFocusOnTab: false

            PilaPaginas {
                id: pila
                objectName: "pila" + hueco.index
                anchors.fill: parent
                focus: true
                Component.onCompleted: {
                    const p = area.pestanas[hueco.index]
                    const url = AppNav.vista(p.pantalla)
                    if (url.toString() !== "")
                        push(url)
                    else
                        push(vacia, { titulo: p.nombre, icono: p.icono })
                    AppNav.registrarPila(hueco.index, pila)
                }
                Component.onDestruction: AppNav.registrarPila(hueco.index, null)
            }
        }
    }
}
