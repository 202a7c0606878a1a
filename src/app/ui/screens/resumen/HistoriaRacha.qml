import QtQuick
import Brisalumen

// 7. The longest streak of days in a row, and the days with music.
MarcoHistoria {
    id: pagina
    property var resumen
    property var anio
    colores: LogicaResumen.fondo("racha", resumen)

    Item {
        width: parent.width
        height: 90
        Icono { anchors.horizontalCenter: parent.horizontalCenter; nombre: "local_fire_department"; lado: 90; color: Tema.sobreAcento }
    }
    TextoHistoria { tamano: 22; text: "Tu racha más larga"; topPadding: Tema.espacioS }
    ContadorResumen {
        objectName: "contadorRacha"
        tamano: 70
        valor: pagina.resumen.streak
        sufijo: LogicaResumen.sufijoRacha(pagina.resumen.streak)
    }
    TextoHistoria { tamano: 20; text: "seguidos escuchando" }
    TextoHistoria { tamano: 16; alfa: 0.7; topPadding: Tema.espacioL; text: LogicaResumen.diasConMusica(pagina.resumen, pagina.anio) }
}
