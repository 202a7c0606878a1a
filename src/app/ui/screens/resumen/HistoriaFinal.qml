import QtQuick
import Brisalumen

// 9. The closing page: thanks, the time, and the top songs to play.
MarcoHistoria {
    id: pagina
    property var resumen
    property var anio
    signal escuchar()
    signal compartir()
    colores: LogicaResumen.fondo("final", resumen)

    Item {
        width: parent.width
        height: 70
        Icono { anchors.horizontalCenter: parent.horizontalCenter; nombre: "favorite"; lado: 70; color: Tema.sobreAcento }
    }
    TextoHistoria { encabezado: true; tamano: 32; font.weight: Font.Black; topPadding: Tema.espacioL; text: "¡Gracias por escuchar!" }
    TextoHistoria { tamano: 17; alfa: 0.7; text: LogicaResumen.cierre(pagina.resumen, pagina.anio); bottomPadding: Tema.espacio4xl }
    Item {
        visible: pagina.resumen.topSongs.length > 0
        width: parent.width
        height: botonEscuchar.implicitHeight + 8
        BotonHistoria {
            id: botonEscuchar
            objectName: "botonEscucharTop"
            anchors.horizontalCenter: parent.horizontalCenter
            icono: "play_arrow"
            text: "Escuchar mi top"
            onClicked: pagina.escuchar()
        }
    }
    Item {
        width: parent.width
        height: botonCompartir.implicitHeight
        BotonHistoria {
            id: botonCompartir
            objectName: "botonCompartirResumen"
            anchors.horizontalCenter: parent.horizontalCenter
            relleno: false
            icono: "share"
            text: "Compartir"
            onClicked: pagina.compartir()
        }
    }
}
