pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// One message as a bubble: the user's own on the right in the accent
// gradient, others' on the left beside the author's picture, headed by the
// author's name unless the message continues the author's run (`agrupada`).
// A long press, a secondary click, the menu key, Enter or Space (or a
// screen reader's press) asks for the message's options.
Item {
    id: burbuja
    property var mensaje: null
    property bool mia: false
    property bool agrupada: false
    property string hora: ""
    property int indiceColor: 0
    property bool interactiva: false
    property var piezas: []
    signal opciones()

    readonly property string cuerpo: mensaje ? mensaje.body : ""
    readonly property var _autor: mensaje ? mensaje.user : null
    readonly property string _nombre: _autor ? _autor.displayName : ""
    readonly property bool _conNombre: !mia && !agrupada
    readonly property real _anchoVentana: Window.window ? Window.window.width : width
    // 72 % of the window, at most 560, and never past the list's edge.
    readonly property real _anchoMaximo: Math.max(60, Math.min(Tema.anchoBurbuja, _anchoVentana * Tema.fraccionBurbuja,
                                                               width - (mia ? 24 : 64)))

    function verPerfil() {
        if (_autor && _autor.username !== "")
            Pantallas.abrirPerfil(_autor.username)
    }

    implicitHeight: caja.y + caja.height
    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: (mia ? "Tú" : _nombre) + ": " + cuerpo + (hora !== "" ? ", " + hora : "")
    Accessible.description: "Opciones del mensaje"
    Accessible.onPressAction: burbuja.opciones()
    Keys.onPressed: (e) => {
        const menu = e.key === Qt.Key_Menu || (e.key === Qt.Key_F10 && (e.modifiers & Qt.ShiftModifier))
        if (menu || e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space) {
            e.accepted = true
            burbuja.opciones()
        }
    }

    // The author's picture, on the first message of a run only.
    Cargador {
        id: columnaAvatar
        active: !burbuja.mia && !burbuja.agrupada
        x: 12
        y: caja.y
        width: 32
        height: 32
        sourceComponent: Item {
            Accessible.role: Accessible.Button
            Accessible.name: "Ver perfil de " + burbuja._nombre
            Accessible.onPressAction: burbuja.verPerfil()
            Avatar {
                lado: 32
                perfil: burbuja._autor
            }
            TapHandler { onTapped: burbuja.verPerfil() }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }

    Rectangle {
        id: caja
        objectName: "burbuja"
        readonly property real _pico: 20
        y: burbuja.agrupada ? 2 : 8
        x: burbuja.mia ? burbuja.width - width - 12 : 12 + 40
        width: Math.ceil(Math.min(burbuja._anchoMaximo, contenido.implicitWidth + 24))
        height: Math.ceil(contenido.implicitHeight + 14)
        radius: Tema.radioBurbuja
        color: Tema.burbujaAjena
        gradient: burbuja.mia ? degradado : null

        Gradient {
            id: degradado
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Tema.burbujaPropia }
            GradientStop { position: 1; color: Tema.burbujaPropiaFin }
        }

        // The lower corner on the author's side is nearly square: a small
        // rounded patch over the large corner, painted as the bubble is there.
        Rectangle {
            width: caja._pico
            height: Math.min(caja._pico, caja.height / 2)
            x: burbuja.mia ? caja.width - width : 0
            y: caja.height - height
            radius: Tema.radioBurbujaPico
            color: Tema.burbujaAjena
            gradient: burbuja.mia ? degradadoPico : null
            Gradient {
                id: degradadoPico
                orientation: Gradient.Horizontal
                readonly property real _desde: caja.width > 0 ? (caja.width - caja._pico) / caja.width : 0
                GradientStop {
                    position: 0
                    color: Qt.rgba(Tema.burbujaPropia.r + (Tema.burbujaPropiaFin.r - Tema.burbujaPropia.r) * degradadoPico._desde,
                                   Tema.burbujaPropia.g + (Tema.burbujaPropiaFin.g - Tema.burbujaPropia.g) * degradadoPico._desde,
                                   Tema.burbujaPropia.b + (Tema.burbujaPropiaFin.b - Tema.burbujaPropia.b) * degradadoPico._desde, 1)
                }
                GradientStop { position: 1; color: Tema.burbujaPropiaFin }
            }
        }

        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: burbuja.opciones()
        }
        TapHandler {
            onLongPressed: burbuja.opciones()
        }

        Column {
            id: contenido
            x: 12
            y: 8
            width: caja.width - 24
            spacing: Tema.espacio4xs

            Row {
                visible: burbuja._conNombre
                spacing: Tema.espacio2xs
                Texto {
                    objectName: "autorMensaje"
                    text: burbuja._nombre
                    width: Math.min(implicitWidth, burbuja._anchoMaximo - 24 - rol.width - 6)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.pixelSize: Tema.tamanoSecundario
                    font.weight: Font.ExtraBold
                    color: Tema.coloresAutor[burbuja.indiceColor]
                    Accessible.ignored: true
                }
                EtiquetaRol {
                    id: rol
                    anchors.verticalCenter: parent.verticalCenter
                    rol: burbuja._autor ? burbuja._autor.role : ""
                }
            }
            TextoConMenciones {
                texto: burbuja.cuerpo
                mia: burbuja.mia
                interactiva: burbuja.interactiva
                piezas: burbuja.piezas
                anchoMaximo: burbuja._anchoMaximo - 24
            }
            Texto {
                anchors.right: parent.right
                text: burbuja.hora
                visible: text !== ""
                font.pixelSize: Tema.tamanoMinimo
                color: burbuja.mia ? Tema.horaPropia : Tema.textoApagado
                Accessible.ignored: true
            }
        }
    }
    AnilloFoco {
        anchors.fill: caja
        radio: Tema.radioBurbuja
        activo: burbuja.activeFocus
    }
}
