import QtQuick
import Brisalumen

// 8. The favourite song type and the month with most listening.
MarcoHistoria {
    id: pagina
    property var resumen
    property var anio
    readonly property bool _tipo: resumen.topType !== undefined && resumen.topType !== null
    readonly property bool _mes: LogicaResumen.hayMes(resumen)
    colores: LogicaResumen.fondo("tipoMes", resumen)

    TextoHistoria { visible: pagina._tipo; tamano: 22; text: "Lo tuyo son los" }
    TextoHistoria {
        visible: pagina._tipo
        encabezado: true
        tamano: 54
        font.weight: Font.Black
        text: LogicaResumen.tipoPlural(pagina.resumen)
    }
    TextoHistoria { visible: pagina._tipo; tamano: 16; alfa: 0.7; text: pagina._tipo ? pagina.resumen.topType.times + " escuchas" : "" }
    Item { visible: pagina._tipo && pagina._mes; width: 1; height: 36 }
    TextoHistoria { visible: pagina._mes; tamano: 20; text: "Tu mes más musical fue" }
    TextoHistoria {
        visible: pagina._mes
        encabezado: true
        tamano: 46
        font.weight: Font.Black
        text: pagina._mes ? LogicaResumen.nombreMes(pagina.resumen.topMonth.month) : ""
    }
    TextoHistoria { visible: pagina._mes; tamano: 16; alfa: 0.7; text: pagina._mes ? pagina.resumen.topMonth.times + " canciones" : "" }
}
