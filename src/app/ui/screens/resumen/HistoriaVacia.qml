import QtQuick
import Brisalumen

// The only page when nothing was listened to in the period.
MarcoHistoria {
    id: pagina
    property var resumen
    property var anio
    colores: LogicaResumen.fondo("vacio", resumen)

    Item {
        width: parent.width
        height: 80
        Icono { anchors.horizontalCenter: parent.horizontalCenter; nombre: "headset"; lado: 80; color: Tema.blancoApagado }
    }
    TextoHistoria { encabezado: true; tamano: 28; font.weight: Font.Black; topPadding: Tema.espacioXl; text: "Aún no hay resumen" }
    TextoHistoria { objectName: "textoVacio"; tamano: 16; alfa: 0.7; text: LogicaResumen.textoVacio(pagina.anio) }
}
