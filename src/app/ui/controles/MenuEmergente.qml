import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The pop-up menu: a raised dark panel with rounded corners that grows in
// from where it opens. Fill it with ElementoMenu and SeparadorMenu.
T.Menu {
    id: menu

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: Tema.espacioXs
    padding: 0
    topPadding: Tema.espacio2xs
    bottomPadding: Tema.espacio2xs
    overlap: 1
    modal: false
    dim: false
    // Qt hands the keys to the window's root when it closes; they go back
    // to what had them, or to the shell.
    Component.onCompleted: Foco.vigilar(menu)

    delegate: ElementoMenu {}

    // Opens with a corner at `punto` (in the parent's coordinates),
    // extending towards the free space; placed again as its size settles.
    property point ancla
    property bool _anclado: false
    function abrirEn(punto) {
        ancla = punto
        _anclado = true
        _colocar()
        open()
    }
    function _colocar() {
        if (!_anclado || !parent)
            return
        const p = LogicaVistas.esquinaMenu(ancla, Qt.size(width, height), Qt.size(parent.width, parent.height), 8)
        x = p.x
        y = p.y
    }
    onWidthChanged: _colocar()
    onHeightChanged: _colocar()

    contentItem: ListView {
        implicitHeight: contentHeight
        implicitWidth: {
            let ancho = 200
            for (let i = 0; i < count; ++i) {
                const item = itemAtIndex(i)
                if (item)
                    ancho = Math.max(ancho, item.implicitWidth)
            }
            return Math.min(ancho, 360)
        }
        model: menu.contentModel
        interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > menu.height : false
        clip: true
        currentIndex: menu.currentIndex
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 40
        // A glow with a fixed shader: a blur would compile its shader the
        // first time the panel opens, a visible hitch.
        Resplandor {
            anchors.fill: panel
            anchors.topMargin: Tema.espacio2xs
            anchors.bottomMargin: -6
            glowRadius: 9
            color: Tema.sombraMenu
            cornerRadius: Tema.radioMenu + glowRadius
        }
        Rectangle {
            id: panel
            anchors.fill: parent
            radius: Tema.radioMenu
            color: Tema.superficieAlta
            border.width: 1
            border.color: Tema.bordeEmergente
        }
    }

    T.Overlay.modal: Rectangle { color: Tema.velo }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Tema.duracionEstado; easing.type: Easing.OutQuad }
            NumberAnimation { property: "scale"; from: 0.92; to: 1; duration: Tema.duracionCrecer; easing.type: Tema.curvaSalida }
        }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Tema.duracionPulsacion }
    }
}
