pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import Brisalumen

// One song row: number or playing bars, cover, title and second line,
// then, on wide rows, the work, the play count and the heart; the duration
// and the more-options button. The current song's title is in the accent.
T.ItemDelegate {
    id: fila
    required property var cancion
    property var alTocar: null
    property var numero: undefined
    property bool conPortada: false
    property Component extra: null
    property var contexto: null

    // The shared state the row shows, decided here for every song row: the
    // current song (followed through the queue position only, never the
    // playing position), the download state, redrawn on every change of
    // the store, and the favourite mark. A gallery or a test may set them.
    readonly property int _indice: MusicHandler.indice
    readonly property int _descargas: Downloads.revision
    property bool esActual: { _indice; const a = MusicHandler.actual; return !!a && !!cancion && a.id === cancion.id }
    property bool sonando: esActual && MusicHandler.sonando
    property bool descargada: { _descargas; return !!cancion && Downloads.descargada(cancion.id) }
    property bool bajando: { _descargas; return !!cancion && Downloads.bajando(cancion.id) }
    property real progreso: { _descargas; return cancion ? Math.max(0, Downloads.progresoDe(cancion.id)) : 0 }
    // The heart follows every change the session announces (sign-in,
    // sign-out, a toggle) through one counter: reading `Session.favoritas`
    // here would build the whole list again for every row.
    property bool favorita: { Menus.revisionSesion; return !!cancion && Menus.esFavorita(cancion.id) }
    property string portadaLocal: { _descargas; return cancion ? Downloads.rutaPortadaDe(cancion.id) : "" }
    // Opens the song menu (more-options, long press, secondary click).
    // (x, y) in the row is where it was asked for; `raton` false for a touch.
    property var alMenu: function(c, ctx, x, y, raton) {
        Menus.menuCancion(fila, c, ctx, x === undefined ? undefined : { x: x, y: y, raton: raton })
    }
    // The heart: the sign-in gate, then the toggle while the row is still
    // shown; a failure is a notice with the service's message.
    property var alAlternarFavorita: function() { Menus.alternarFavorita(fila, fila.cancion, false) }

    readonly property bool amplia: width >= Tema.anchoFilaAmplia
    readonly property bool conNumero: numero !== undefined && numero !== null
    readonly property bool conTipo: !!cancion && cancion.type !== "other" && BL.nombreTipo(cancion.type) !== "Otro"
    readonly property bool columnaObra: amplia && !!cancion && !!cancion.work && cancion.work !== ""
                                       && !!cancion.artist && cancion.artist !== ""
    readonly property bool columnaEscuchas: amplia && !!cancion && cancion.plays > 0
    readonly property string textoDuracion: cancion ? BL.formatoDuracion(cancion.duration) : ""
    readonly property bool columnaDuracion: textoDuracion !== "" && (Window.window ? Window.window.width > Tema.anchoDuraciones : true)

    implicitWidth: 600
    implicitHeight: conPortada ? 64 : 56
    leftPadding: Tema.espacioXs
    rightPadding: Tema.espacio3xs
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    Accessible.role: Accessible.ListItem
    Accessible.name: cancion ? LogicaVistas.nombreFilaCancion(cancion, conTipo, esActual, sonando) : ""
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

    function abrirMenu(x, y, raton) {
        if (alMenu)
            alMenu.call(null, cancion, contexto, x, y, raton)
    }

    onClicked: {
        if (_otroBoton) {
            _otroBoton = false
            return
        }
        if (alTocar)
            alTocar.call(null)
    }
    onPressAndHold: abrirMenu(pressX, pressY)

    // A pointer handler makes the row take every button: a right or middle
    // click would click it too. The handler hears the press first and
    // marks it, and the click that follows is dropped.
    property bool _otroBoton: false
    TapHandler {
        acceptedButtons: Qt.RightButton | Qt.MiddleButton
        onPressedChanged: if (pressed) fila._otroBoton = true
        onTapped: (punto, boton) => {
            if (boton === Qt.RightButton)
                fila.abrirMenu(punto.position.x, punto.position.y, true)
        }
    }
    onReleased: Qt.callLater.call(Qt, () => { _otroBoton = false })
    onCanceled: Qt.callLater.call(Qt, () => { _otroBoton = false })

    background: Rectangle {
        radius: Tema.radioFila
        color: fila.down ? Tema.capaPresion : (fila.hovered || fila.visualFocus) ? Tema.capaHover : "transparent"
        Behavior on color { ColorAnimation { duration: Tema.duracionEstado } }
        AnilloFoco { anchors.margins: 0; radio: parent.radius; activo: fila.visualFocus }
    }

    contentItem: Row {
        spacing: 0

        // Number, or the bars of the song playing.
        Item {
            visible: fila.conNumero
            width: 30
            height: parent.height
            Text {
                textFormat: Text.PlainText
                objectName: "numero"
                Accessible.ignored: true // the list says the row's place
                anchors.centerIn: parent
                visible: !fila.esActual
                text: fila.conNumero ? String(fila.numero) : ""
                color: Tema.textoApagado
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoNormal
                font.weight: Font.Medium
            }
            // Rarely shown parts are built only while shown: a long list
            // builds dozens of rows at once.
            Cargador {
                anchors.centerIn: parent
                active: fila.esActual
                sourceComponent: BarrasSonando {
                    objectName: "barras"
                    animando: fila.sonando
                }
            }
        }
        Item { visible: fila.conNumero; width: 8; height: 1 }

        Cargador {
            active: fila.conPortada
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: CoverCancion {
                cancion: fila.cancion
                archivoLocal: fila.portadaLocal
                lado: 48
            }
        }
        Item { visible: fila.conPortada; width: 12; height: 1 }

        // Title and second line.
        Column {
            id: textos
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(40, fila.availableWidth - x - derecha.width)
            spacing: 3

            Text {
                textFormat: Text.PlainText
                objectName: "titulo"
                width: parent.width
                text: fila.cancion ? fila.cancion.title : ""
                color: fila.esActual ? Tema.acento : Tema.texto
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoFila
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Row {
                width: parent.width
                spacing: 5
                Cargador {
                    active: fila.descargada
                    visible: active
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: Icono {
                        objectName: "marcaDescargada"
                        nombre: "download_done"
                        lado: 14
                        color: Tema.verde
                    }
                }
                Cargador {
                    active: !fila.descargada && fila.bajando
                    visible: active
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: ProgresoCircular {
                        objectName: "progresoDescarga"
                        fraccion: fila.progreso
                        lado: 12
                    }
                }
                Text {
                    objectName: "segundaLinea"
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.StyledText
                    text: {
                        const sub = fila.cancion ? fila._escapar(fila.cancion.subtitle) : ""
                        if (!fila.conTipo)
                            return sub
                        return "<font color=\"" + BL.tipo(fila.cancion.type) + "\">"
                               + fila._escapar(BL.nombreTipo(fila.cancion.type)) + "</font> · " + sub
                    }
                    color: Tema.textoApagado
                    font.family: Tema.fuente
                    font.pixelSize: Tema.tamanoSecundario
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        Row {
            id: derecha
            height: parent.height
            spacing: 0

            Cargador {
                active: !!fila.extra
                visible: active
                sourceComponent: fila.extra
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                objectName: "obra"
                visible: fila.columnaObra
                width: 190
                leftPadding: Tema.espacioM
                rightPadding: Tema.espacioXs
                anchors.verticalCenter: parent.verticalCenter
                text: fila.cancion && fila.cancion.work ? fila.cancion.work : ""
                color: Tema.textoApagado
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoSecundario
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                id: escuchas
                objectName: "escuchas"
                visible: fila.columnaEscuchas
                width: 70
                rightPadding: Tema.espacioXs
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: fila.cancion ? BL.formatoNumero(fila.cancion.plays) : ""
                color: Tema.textoApagado
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoSecundario
                readonly property string sugerencia: fila.cancion ? fila.cancion.plays + " escuchas" : ""
                Accessible.name: sugerencia
                HoverHandler { id: sobreEscuchas }
                Sugerencia {
                    texto: escuchas.sugerencia
                    visible: escuchas.visible && sobreEscuchas.hovered
                }
            }
            Corazon {
                objectName: "corazon"
                visible: fila.amplia
                anchors.verticalCenter: parent.verticalCenter
                favorita: fila.favorita
                alAlternar: fila.alAlternarFavorita
                Accessible.name: fila.cancion ? "Favorita: «" + fila.cancion.title + "»" : sugerencia
            }
            Text {
                textFormat: Text.PlainText
                objectName: "duracion"
                visible: fila.columnaDuracion
                width: 52
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: fila.textoDuracion
                color: Tema.textoApagado
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoSecundario
            }
            BotonIcono {
                id: mas
                objectName: "masOpciones"
                anchors.verticalCenter: parent.verticalCenter
                icono: "more_vert"
                sugerencia: "Más opciones"
                // One such button a row: the name says whose menu it opens.
                Accessible.name: fila.cancion ? "Más opciones de «" + fila.cancion.title + "»" : sugerencia
                lado: 36
                ladoIcono: Tema.ladoIconoPequeno
                onClicked: {
                    const p = mas.mapToItem(fila, mas.width / 2, mas.height)
                    fila.abrirMenu(p.x, p.y)
                }
            }
        }
    }

    function _escapar(t) {
        return String(t).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
