import QtQuick
import Brisalumen

// 2. The minutes listened, the plays, and what the time compares with.
MarcoHistoria {
    id: pagina
    property var resumen
    property var anio
    readonly property int _minutos: LogicaResumen.minutos(resumen)
    colores: LogicaResumen.fondo("minutos", resumen)

    TextoHistoria { tamano: 22; text: "Has escuchado" }
    ContadorResumen { objectName: "contadorMinutos"; tamano: 84; valor: pagina._minutos }
    TextoHistoria { tamano: 26; font.weight: Font.ExtraBold; text: "minutos de música" }
    Item { width: 1; height: 14 }
    TextoHistoria { tamano: 16; alfa: 0.7; text: LogicaResumen.lineaReproducciones(pagina.resumen) }
    TextoHistoria {
        tamano: 15
        alfa: 0.6
        visible: text !== ""
        topPadding: Tema.espacioM
        text: LogicaResumen.comparacion(pagina._minutos)
    }
}
