pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// A horizontal strip of cards with the wheel adapter and two arrows that
// show, on mouse hover only, where there is more to see.
Item {
    id: carrusel
    property var model: null
    property alias delegate: lista.delegate
    property real alto: 240
    // A strip builds its cards only once it comes within half a view of
    // what the page scrolling it shows: a home feed holds many strips below
    // the fold, each with its pictures. Outside a vertical Flickable it
    // builds them at once.
    readonly property bool cerca: _cerca
    property bool _cerca: false
    property Flickable _vista: null

    readonly property alias lista: lista
    readonly property real posicion: lista.contentX - lista.originX + lista.leftMargin
    readonly property real maximo: Math.max(0, lista.contentWidth + lista.leftMargin + lista.rightMargin - lista.width)
    readonly property bool mouseEncima: raton.hovered
    readonly property bool flechaAnteriorVisible: mouseEncima && LogicaVistas.hayAnteriores(posicion)
    readonly property bool flechaSiguienteVisible: mouseEncima && LogicaVistas.haySiguientes(posicion, maximo)

    implicitHeight: alto
    implicitWidth: 400

    Component.onCompleted: {
        for (let p = parent; p; p = p.parent) {
            if (p instanceof Flickable && p.flickableDirection !== Flickable.HorizontalFlick) {
                _vista = p
                return
            }
        }
        _cerca = true
    }
    function _comprobar() {
        if (_cerca || !_vista)
            return
        const y = carrusel.mapToItem(_vista.contentItem, 0, 0).y
        const margen = _vista.height / 2
        _cerca = y < _vista.contentY + _vista.height + margen && y + height > _vista.contentY - margen
    }
    // Checked at each frame while shown, once polishing has laid the page
    // out: whatever can bring the strip near (scrolling, resizing, the
    // layout above it changing, being shown) draws a frame. afterAnimating
    // comes on this thread; frameSwapped comes from the render thread, and
    // QML hands each such signal over through a helper object that is
    // never freed when the window goes before it arrives.
    Connections {
        target: carrusel._cerca || !carrusel._vista || !carrusel.visible ? null : carrusel.Window.window
        function onAfterAnimating() { carrusel._comprobar() }
    }

    function desplazar(sentido) {
        animacion.stop()
        animacion.from = lista.contentX
        animacion.to = LogicaVistas.destinoFlecha(posicion, lista.width, maximo, sentido)
                       + lista.originX - lista.leftMargin
        animacion.start()
    }

    HoverHandler {
        id: raton
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    }

    ListView {
        id: lista
        anchors.fill: parent
        orientation: ListView.Horizontal
        leftMargin: Tema.espacioXs
        rightMargin: Tema.espacioXs
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.HorizontalFlick
        cacheBuffer: 400
        reuseItems: true
        model: carrusel._cerca ? carrusel.model : null
    }

    RuedaHorizontal {
        anchors.fill: lista
        objetivo: lista
    }

    NumberAnimation {
        id: animacion
        target: lista
        property: "contentX"
        duration: Tema.duracionCarrusel
        easing.type: Easing.OutCubic
    }

    component Flecha: BotonIcono {
        property bool mostrada: false
        relleno: true
        colorFondo: Qt.rgba(Tema.superficieAlta.r, Tema.superficieAlta.g, Tema.superficieAlta.b, 0.92)
        lado: 40
        y: carrusel.height * 0.3
        z: 20
        opacity: mostrada ? 1 : 0
        visible: opacity > 0
        enabled: mostrada
        Behavior on opacity { NumberAnimation { duration: Tema.duracionFlechas } }
    }

    Flecha {
        id: anterior
        objectName: "flechaAnteriores"
        x: 4
        icono: "chevron_left"
        sugerencia: "Anteriores"
        mostrada: carrusel.flechaAnteriorVisible
        onClicked: carrusel.desplazar(-1)
    }
    Flecha {
        id: siguiente
        objectName: "flechaSiguientes"
        x: carrusel.width - width - 4
        icono: "chevron_right"
        sugerencia: "Siguientes"
        mostrada: carrusel.flechaSiguienteVisible
        onClicked: carrusel.desplazar(1)
    }
}
