import QtQuick
import Brisalumen

// A number counting up from 0 to its value over 1800 ms, each step whole
// and written with "." between groups of three digits, then its suffix.
TextoHistoria {
    id: contador
    property real valor: 0
    property string sufijo: ""
    property real _mostrado
    readonly property string textoFinal: LogicaResumen.conPuntos(Math.round(valor)) + sufijo
    text: LogicaResumen.conPuntos(Math.round(_mostrado)) + sufijo
    // A reader hears the value itself, not the count on its way.
    Accessible.name: textoFinal
    lineHeight: 1.05
    font.weight: Font.Black
    font.letterSpacing: -2
    NumberAnimation on _mostrado {
        id: cuenta
        from: 0
        to: contador.valor
        duration: Tema.duracionContadorResumen
        easing.type: Tema.curvaSalida
    }
    onValorChanged: cuenta.restart()
}
