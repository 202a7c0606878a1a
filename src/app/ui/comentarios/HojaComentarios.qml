import QtQuick
import QtQuick.Templates as T
import Brisalumen

// A song's comments in a sheet over the current screen: its title and the
// thread in its sheet form. While a page lies above the shell (the login
// screen the sign-in gate opens) the sheet steps aside and comes back as
// it was, text and all.
T.Drawer {
    id: hoja
    objectName: "hojaComentarios"
    required property var cancion
    property int _profundidad: -1
    property bool _apartada: false

    parent: T.Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, Tema.anchoHojaComentarios) : Tema.anchoHojaComentarios
    x: parent ? (parent.width - width) / 2 : 0
    height: parent ? parent.height * 0.8 : 600
    modal: true
    dim: true
    // Closed while stepped aside: no edge drag may bring it back early.
    interactive: !_apartada
    focus: true
    padding: 0

    background: Rectangle {
        color: Tema.superficie
        radius: Tema.radioHoja
        // Square off the bottom corners.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            width: Tema.anchoAsa
            height: Tema.altoAsa
            radius: Tema.radioAsa
            color: Tema.textoTenue
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
        }
    }

    contentItem: Item {
        Texto {
            id: titulo
            x: 20
            y: 32
            width: parent.width - 40
            encabezado: true
            text: LogicaComentarios.tituloHoja(hoja.cancion ? hoja.cancion.title : "")
            font: Tema.tituloMediano
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        SeccionComentarios {
            x: 20
            y: titulo.y + titulo.height + 12
            width: parent.width - 40
            height: parent.height - y
            enHoja: true
            idCancion: hoja.cancion ? hoja.cancion.id : 0
            // The linter sees Qt.inputMethod as a QObject, and a cast to
            // InputMethod gives null on Qt 6.4 (a foreign type).
            // qmllint disable type
            margenInferior: 8 + Math.max(Qt.inputMethod.keyboardRectangle.height, 0)
            // qmllint enable type
            onAbriendoPerfil: hoja.close()
        }
    }

    Connections {
        target: AppNav.raiz
        ignoreUnknownSignals: true
        function onDepthChanged() {
            const d = (AppNav.raiz as T.StackView).depth
            if (hoja._profundidad < 0)
                return
            if (d > hoja._profundidad && hoja.opened && !hoja._apartada) {
                hoja._apartada = true
                hoja.close()
            } else if (d <= hoja._profundidad && hoja._apartada) {
                hoja._apartada = false
                hoja.open()
            }
        }
    }
    // The keys: into the sheet once it is in (a menu that opened it hands
    // them back as it closes), and back to where they were when it goes.
    Component.onCompleted: Foco.vigilar(hoja)
    onOpened: {
        if (_profundidad < 0 && AppNav.raiz)
            _profundidad = (AppNav.raiz as T.StackView).depth
        contentItem.forceActiveFocus()
    }
    onClosed: if (!_apartada) destroy()

    enter: Transition { NumberAnimation { property: "position"; to: 1; duration: Tema.duracionMedia; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "position"; to: 0; duration: Tema.duracionCorta; easing.type: Easing.InCubic } }
    T.Overlay.modal: VeloHoja {}
}
