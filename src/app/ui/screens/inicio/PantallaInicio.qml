import QtQuick
import Brisalumen

// The home screen: the feed of the home holder with the locally made mixes
// and quick chips. Error view before a first feed, a progress mark while it
// loads, else the feed, which can always be pulled down to refresh.
Item {
    id: inicio
    objectName: "pantallaInicio"
    // A region a reader can jump into and search within.
    Accessible.role: Accessible.Pane
    Accessible.name: "Inicio"
    readonly property var datos: Portada.datos
    readonly property bool hayDatos: datos !== null && datos !== undefined
    readonly property bool conSesion: { Menus.revisionSesion; return Menus.conSesion() }
    property bool refrescando: false

    function refrescar() {
        if (refrescando)
            return
        refrescando = true
        AccionesInicio.refrescar().then(() => { if (inicio) inicio.refrescando = false })
    }

    ErrorReintentar {
        anchors.centerIn: parent
        visible: !inicio.hayDatos && Portada.error !== "" && !Portada.cargando
        error: Portada.error
        alReintentar: () => Portada.recargar()
    }
    MarcaProgreso {
        anchors.centerIn: parent
        visible: !inicio.hayDatos && (Portada.error === "" || Portada.cargando)
    }

    Flickable {
        id: flick
        objectName: "feedInicio"
        anchors.fill: parent
        visible: inicio.hayDatos
        contentHeight: feed.implicitHeight
        boundsBehavior: Flickable.DragOverBounds
        readonly property real _tirado: Math.max(0, -contentY)
        onDragEnded: if (_tirado > 80) inicio.refrescar()

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse
            onWheel: (e) => {
                const maximo = Math.max(0, flick.contentHeight - flick.height)
                flick.contentY = Math.max(0, Math.min(maximo, flick.contentY - e.angleDelta.y))
            }
        }

        FeedInicio {
            id: feed
            width: flick.width
            datos: inicio.datos
            conSesion: inicio.conSesion
        }
    }
    MarcaProgreso {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        lado: 28
        visible: inicio.refrescando || flick._tirado > 20
        opacity: inicio.refrescando ? 1 : Math.min(1, flick._tirado / 80)
    }
}
