import QtQuick
import Brisalumen

// "Tu resumen" on the home: the way into the listening summary.
Item {
    id: banner
    objectName: "bannerResumen"
    implicitWidth: 300
    implicitHeight: fila.implicitHeight + 36

    DegradadoMarca {
        anchors.fill: parent
        radio: 16
    }
    Row {
        id: fila
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 36
        spacing: Tema.espacioL
        Icono { nombre: "auto_awesome"; lado: 34; color: Tema.sobreAcento; anchors.verticalCenter: parent.verticalCenter }
        Column {
            width: fila.width - 34 - 36 - 2 * fila.spacing
            anchors.verticalCenter: parent.verticalCenter
            Texto {
                width: parent.width
                text: "Tu resumen"
                color: Tema.sobreAcento
                font.pixelSize: Tema.tamanoBannerResumen
                font.weight: Font.Black
                elide: Text.ElideRight
            }
            Texto {
                width: parent.width
                text: "Tus minutos, tu canción número 1 y tu racha, en historias"
                color: Tema.blancoSecundario
                font: Tema.cuerpoMediano
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Icono { nombre: "play_circle_filled"; lado: 36; color: Tema.sobreAcento; anchors.verticalCenter: parent.verticalCenter }
    }
    AreaPulsable {
        anchors.fill: parent
        radio: 16
        nombre: "Abrir tu resumen"
        onClicked: Pantallas.abrirResumen()
    }
}
