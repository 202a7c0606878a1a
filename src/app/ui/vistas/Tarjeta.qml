pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Brisalumen

// A card of a strip: the picture with a soft shadow, the title and the
// subtitle. On hover it gets a dark background and, when it can play, a
// play button that rises into the picture's corner.
T.AbstractButton {
    id: tarjeta
    property Component imagen: null
    property string titulo: ""
    property string subtitulo: ""
    property var alTocar: null
    property var alReproducir: null
    property var alMenu: null
    property real anchoImagen: 160
    property bool redonda: false
    property int lineasSubtitulo: 1

    readonly property bool encima: hovered
    property bool _conPlay: false
    onHoveredChanged: if (hovered) _conPlay = true

    implicitWidth: anchoImagen + 16
    implicitHeight: columna.implicitHeight + 16
    padding: Tema.espacioXs
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: subtitulo !== "" ? titulo + ", " + subtitulo : titulo
    // Enter activates as Space does, and a screen reader's press does
    // exactly what a click does (a checkable control changes state too).
    function _activar() {
        if (!enabled)
            return
        if (checkable) {
            toggle()
            toggled()
        }
        clicked()
    }
    Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) _activar() }
    Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) _activar() }
    Accessible.onPressAction: _activar()

    onClicked: {
        if (_otroBoton) {
            _otroBoton = false
            return
        }
        if (alTocar)
            alTocar.call(null)
    }
    // The menu action gets where it was asked for, in the card: (x, y, and
    // true for a right click).
    onPressAndHold: if (alMenu) alMenu.call(null, pressX, pressY)

    // A pointer handler makes the card take every button: a right or
    // middle click would click it too. The handler hears the press first
    // and marks it, and the click that follows is dropped.
    property bool _otroBoton: false
    TapHandler {
        acceptedButtons: Qt.RightButton | Qt.MiddleButton
        onPressedChanged: if (pressed) tarjeta._otroBoton = true
        onTapped: (punto, boton) => {
            if (boton === Qt.RightButton && tarjeta.alMenu)
                tarjeta.alMenu(punto.position.x, punto.position.y, true)
        }
    }
    onReleased: Qt.callLater.call(Qt, () => { _otroBoton = false })
    onCanceled: Qt.callLater.call(Qt, () => { _otroBoton = false })

    background: Rectangle {
        radius: Tema.radioTarjetaHover
        color: Tema.relleno
        opacity: tarjeta.hovered || tarjeta.visualFocus ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Tema.duracionTarjeta } }
        AnilloFoco { radio: parent.radius; activo: tarjeta.visualFocus }
    }

    contentItem: Column {
        id: columna
        spacing: 0

        Item {
            id: marco
            width: tarjeta.anchoImagen
            height: tarjeta.anchoImagen

            Resplandor {
                anchors.fill: parent
                anchors.topMargin: Tema.espacio3xs
                anchors.bottomMargin: -4
                glowRadius: 10
                spread: 0
                color: Tema.sombraTarjeta
                cornerRadius: tarjeta.redonda ? width / 2 + glowRadius : Tema.radioTarjeta + glowRadius
            }
            // Every picture of a card rounds its own corners (a cover, a
            // mosaic, a mix, a round rectangle): no layer clips it.
            Cargador {
                id: cargador
                anchors.fill: parent
                sourceComponent: tarjeta.imagen
            }
            // Built on the first hover: most cards are never hovered.
            Cargador {
                x: parent.width - width - 8
                y: parent.height - height - 8
                active: !!tarjeta.alReproducir && tarjeta._conPlay
                sourceComponent: BotonPlay {
                    id: play
                    property bool _hecho: false
                    readonly property bool _mostrar: tarjeta.hovered && _hecho
                    visible: opacity > 0
                    enabled: tarjeta.hovered
                    diametro: 46
                    reproduciendo: false
                    accion: tarjeta.alReproducir
                    y: _mostrar ? 0 : 10
                    opacity: _mostrar ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: Tema.duracionTarjeta; easing.type: Tema.curvaSalida } }
                    Behavior on y { NumberAnimation { duration: Tema.duracionTarjeta; easing.type: Tema.curvaSalida } }
                    // Comes in from hidden, as it would have been all along.
                    Component.onCompleted: _hecho = true
                }
            }
        }
        Item { width: 1; height: 10 }
        Text {
            textFormat: Text.PlainText
            width: tarjeta.anchoImagen
            text: tarjeta.titulo
            font.family: Tema.fuente
            font.pixelSize: Tema.tamanoNormal
            font.weight: Font.Bold
            color: Tema.texto
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { width: 1; height: 3 }
        Text {
            textFormat: Text.PlainText
            width: tarjeta.anchoImagen
            visible: text !== ""
            text: tarjeta.subtitulo
            font.family: Tema.fuente
            font.pixelSize: Tema.tamanoSecundario
            color: Tema.textoApagado
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: Math.max(1, tarjeta.lineasSubtitulo)
        }
    }
}
