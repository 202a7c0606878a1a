pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// One cell of the explorer's grid: a playlist card scaled down to fit, or
// the last cell saying more are coming (with a retry after a failure).
Item {
    id: celda
    required property var playlist
    required property bool progreso
    property string error: ""
    property bool cargando: false
    property var alReintentar: null

    Cargador {
        anchors.centerIn: parent
        active: !celda.progreso
        sourceComponent: Tarjeta {
            readonly property real _escala: Math.min(1, celda.width / implicitWidth, celda.height / implicitHeight)
            scale: _escala
            anchoImagen: 150
            // Owner, songs and followers rarely fit one line of a cell.
            lineasSubtitulo: 2
            titulo: celda.playlist ? celda.playlist.title : ""
            subtitulo: celda.playlist ? LogicaExplorar.subtitulo(celda.playlist) : ""
            imagen: Component {
                Mosaico { playlist: celda.playlist; lado: 150; radio: 8 }
            }
            alTocar: () => Pantallas.abrirPlaylist(celda.playlist.id)
        }
    }
    Cargador {
        anchors.centerIn: parent
        active: celda.progreso
        sourceComponent: celda.error !== "" && !celda.cargando ? reintentar : marca
    }
    Component {
        id: marca
        MarcaProgreso { objectName: "progresoCelda"; lado: 24; grosor: 2 }
    }
    Component {
        id: reintentar
        Column {
            width: celda.width - 16
            spacing: Tema.espacioXs
            Texto {
                width: parent.width
                text: celda.error
                color: Tema.textoSecundario
                font: Tema.cuerpoPequeno
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                Accessible.role: Accessible.AlertMessage
            }
            BotonTonal {
                objectName: "reintentarCelda"
                anchors.horizontalCenter: parent.horizontalCenter
                icono: "refresh"
                text: "Reintentar"
                onClicked: if (celda.alReintentar) celda.alReintentar.call(null)
            }
        }
    }
}
