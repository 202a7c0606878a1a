pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The message area: a progress ring, the error view or the empty text
// until there are messages, then the list laid out from the bottom (the
// newest message at the bottom, older ones above). Pulling it down past
// the oldest message loads the chat again.
Item {
    id: area
    property ChatComunidad chat: null

    readonly property bool hayMensajes: chat !== null && chat._mensajes.cuenta > 0
    readonly property real _tirado: Math.max(0, -lista.verticalOvershoot)
    property bool _refrescando: false

    // Scrolls to the newest message over a short ease-out.
    function alFondo() {
        if (!lista.visible)
            return
        bajada.stop()
        const desde = lista.contentY
        lista.positionViewAtBeginning()
        const hasta = lista.contentY
        if (Math.abs(hasta - desde) < 1)
            return
        lista.contentY = desde
        bajada.from = desde
        bajada.to = hasta
        bajada.start()
    }

    // The options sheet of one message.
    function abrirOpciones(mensaje) {
        const c = Qt.createComponent("OpcionesMensaje.qml")
        if (c.status !== Component.Ready) {
            console.warn(c.errorString())
            return null
        }
        const hoja = c.createObject(area, { mensaje: mensaje })
        hoja.open()
        return hoja
    }

    function _refrescar() {
        if (_refrescando || !chat)
            return
        _refrescando = true
        Tareas.promesa(chat._cargar()).then(() => { if (area) area._refrescando = false })
    }

    MarcaProgreso {
        anchors.centerIn: parent
        visible: area.chat !== null && area.chat._cargando && !area.hayMensajes
        color: Tema.acento
    }
    ErrorReintentar {
        anchors.fill: parent
        visible: area.chat !== null && !area.chat._cargando && area.chat._error !== "" && !area.hayMensajes
        error: area.chat ? area.chat._error : ""
        alReintentar: () => area.chat._cargar()
    }
    Texto {
        objectName: "chatVacio"
        anchors.centerIn: parent
        visible: area.chat !== null && !area.chat._cargando && area.chat._error === "" && !area.hayMensajes
        text: "Todavía no hay mensajes. ¡Rompe el hielo!"
        color: Tema.textoApagado
        font: Tema.cuerpoGrande
    }

    ListView {
        id: lista
        objectName: "listaChat"
        anchors.fill: parent
        visible: area.hayMensajes
        model: area.chat ? area.chat._mensajes : null
        verticalLayoutDirection: ListView.BottomToTop
        // Rows scrolled out are kept and given the next message.
        reuseItems: true
        topMargin: Tema.espacioXs
        bottomMargin: Tema.espacioM
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        keyNavigationEnabled: false
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: "Mensajes del chat"

        onDragEnded: if (area._tirado > 80) area._refrescar()

        // The keyboard scrolls the list; Home goes to the oldest loaded
        // message, End back to the newest.
        function _desplazar(delta) {
            const minimo = originY - topMargin
            const maximo = Math.max(minimo, originY + contentHeight + bottomMargin - height)
            contentY = Math.max(minimo, Math.min(maximo, contentY + delta))
        }
        Keys.onPressed: (e) => {
            if (e.key === Qt.Key_PageUp) lista._desplazar(-height * 0.9)
            else if (e.key === Qt.Key_PageDown) lista._desplazar(height * 0.9)
            else if (e.key === Qt.Key_Up) lista._desplazar(-60)
            else if (e.key === Qt.Key_Down) lista._desplazar(60)
            else if (e.key === Qt.Key_Home) lista.positionViewAtEnd()
            else if (e.key === Qt.Key_End) area.alFondo()
            else return
            e.accepted = true
        }

        NumberAnimation {
            id: bajada
            target: lista
            property: "contentY"
            duration: Tema.duracionMedia
            easing.type: Tema.curvaSalida
        }

        delegate: Column {
            id: fila
            required property var mensaje
            required property bool mia
            required property bool agrupada
            required property bool separador
            required property string dia
            required property string hora
            required property int indiceColor
            required property bool interactiva
            required property var piezas

            width: ListView.view.width

            Cargador {
                width: parent.width
                active: fila.separador
                sourceComponent: SeparadorDia { etiqueta: fila.dia }
            }
            Burbuja {
                width: parent.width
                mensaje: fila.mensaje
                mia: fila.mia
                agrupada: fila.agrupada
                hora: fila.hora
                indiceColor: fila.indiceColor
                interactiva: fila.interactiva
                piezas: fila.piezas
                onOpciones: area.abrirOpciones(fila.mensaje)
            }
        }
    }

    MarcaProgreso {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        lado: 28
        color: Tema.acento
        visible: area._refrescando || area._tirado > 20
        opacity: area._refrescando ? 1 : Math.min(1, area._tirado / 80)
    }
}
