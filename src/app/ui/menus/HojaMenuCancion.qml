pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The song menu as a bottom sheet: the header above the entries.
HojaInferior {
    id: hoja
    property var opciones: []
    // {componente: Component, datos: initial properties}, or null.
    property var cabecera: null
    signal elegida(int indice)
    property bool _dado: false

    function _elegir(i) {
        if (_dado)
            return
        _dado = true
        elegida(i)
        if (i >= 0)
            close()
    }

    width: parent ? Math.min(parent.width, 560) : 560

    Loader {
        width: parent.width
        visible: hoja.cabecera !== null
        Component.onCompleted: {
            if (hoja.cabecera && hoja.cabecera.componente)
                setSource(hoja.cabecera.componente.url, hoja.cabecera.datos)
        }
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Tema.divisor
        visible: hoja.cabecera !== null
    }
    Repeater {
        model: hoja.opciones
        FilaHoja {
            required property var modelData
            required property int index
            width: parent ? parent.width : 0
            implicitHeight: 44
            icono: modelData.icono
            texto: modelData.texto
            colorIcono: modelData.color
            onElegida: hoja._elegir(index)
        }
    }
    Item { width: 1; height: 8 }
    onClosed: {
        _elegir(-1)
        destroy()
    }
}
