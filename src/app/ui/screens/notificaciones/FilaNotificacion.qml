import QtQuick
import Brisalumen

// One notification: its badge, the title (bold while unread), the body,
// the time and, while unread, a red dot. A row with a link opens it (tap,
// Enter, Space or a screen reader's press); one without is only read.
// A plain item: Qt Quick Controls would make every row a button for a
// screen reader, whatever role it is given.
Item {
    id: fila
    required property var notificacion
    property bool conSeparador: false

    readonly property string destino: notificacion ? LogicaNotificaciones.destinoDe(notificacion.link) : ""
    readonly property bool tocable: destino !== ""
    readonly property bool sinLeer: !!notificacion && !notificacion.read
    readonly property bool podcast: !!notificacion && LogicaNotificaciones.esPodcast(notificacion.type)
    readonly property color _tinta: podcast ? Tema.ambar : Tema.acento

    implicitHeight: Math.max(72, columna.implicitHeight + 28)
    activeFocusOnTab: tocable
    Accessible.role: tocable ? Accessible.Button : Accessible.ListItem
    Accessible.focusable: tocable
    Accessible.name: {
        if (!notificacion)
            return ""
        const partes = [notificacion.title]
        if (notificacion.body !== "")
            partes.push(notificacion.body)
        if (notificacion.ago !== "")
            partes.push(notificacion.ago)
        if (sinLeer)
            partes.push("sin leer")
        return partes.join(", ")
    }

    function abrir() {
        if (tocable)
            Pantallas.abrirEnlace(notificacion.link)
    }
    Accessible.onPressAction: abrir()
    Keys.onReturnPressed: abrir()
    Keys.onEnterPressed: abrir()
    Keys.onSpacePressed: abrir()

    TapHandler {
        id: toque
        enabled: fila.tocable
        onTapped: fila.abrir()
    }
    HoverHandler {
        id: encima
        enabled: fila.tocable
    }

    Rectangle {
        anchors.fill: parent
        color: toque.pressed ? Tema.capaPresion : (encima.hovered || fila.activeFocus) ? Tema.capaHover : "transparent"
        AnilloFoco { radio: 8; activo: fila.activeFocus }
    }
    Rectangle {
        visible: fila.conSeparador
        x: 72
        width: parent.width - x
        anchors.bottom: parent.bottom
        height: 1
        color: Tema.divisor
    }

    Rectangle {
        id: insignia
        x: 16
        y: 14
        width: 40
        height: 40
        radius: 20
        color: Qt.rgba(fila._tinta.r, fila._tinta.g, fila._tinta.b, 0.18)
        Icono {
            anchors.centerIn: parent
            nombre: fila.podcast ? "podcasts" : "notifications"
            lado: 20
            color: fila._tinta
        }
    }
    Column {
        id: columna
        x: 72
        y: 14
        width: parent.width - x - (punto.visible ? 40 : 16)
        spacing: Tema.espacio3xs
        Texto {
            objectName: "tituloNotificacion"
            width: parent.width
            text: fila.notificacion ? fila.notificacion.title : ""
            font.pixelSize: Tema.tamanoFila
            font.weight: fila.sinLeer ? Font.Bold : Font.Normal
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        Texto {
            width: parent.width
            visible: text !== ""
            text: fila.notificacion ? fila.notificacion.body : ""
            color: Tema.textoSecundario
            font: Tema.cuerpoMediano
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Texto {
            width: parent.width
            text: fila.notificacion ? fila.notificacion.ago : ""
            color: Tema.textoApagado
            font: Tema.cuerpoPequeno
            Accessible.ignored: true
        }
    }
    Rectangle {
        id: punto
        objectName: "puntoSinLeer"
        visible: fila.sinLeer
        width: 8
        height: 8
        radius: 4
        color: Tema.acento
        x: parent.width - 24
        anchors.verticalCenter: parent.verticalCenter
    }
}
