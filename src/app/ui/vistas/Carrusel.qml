import QtQuick
import Brisalumen

// A horizontal strip of cards with the wheel adapter and two arrows that
// show, on mouse hover only, where there is more to see.
Item {
    id: carrusel
    property alias model: lista.model
    property alias delegate: lista.delegate
    property real alto: 240

    readonly property alias lista: lista
    readonly property real posicion: lista.contentX - lista.originX + lista.leftMargin
    readonly property real maximo: Math.max(0, lista.contentWidth + lista.leftMargin + lista.rightMargin - lista.width)
    readonly property bool mouseEncima: raton.hovered
    readonly property bool flechaAnteriorVisible: mouseEncima && LogicaVistas.hayAnteriores(posicion)
    readonly property bool flechaSiguienteVisible: mouseEncima && LogicaVistas.haySiguientes(posicion, maximo)

    implicitHeight: alto
    implicitWidth: 400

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
        leftMargin: 8
        rightMargin: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.HorizontalFlick
        cacheBuffer: 400
        reuseItems: true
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
