import QtQuick
import Brisalumen

// The quick chips: "Sorpréndeme", the rankings, the history, shuffling the
// downloads (only with at least one) and the playlist explorer.
Flickable {
    id: atajos
    property bool _sorprendiendo: false
    implicitHeight: 40
    contentWidth: fila.implicitWidth + 32
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    function _sorprender() {
        if (_sorprendiendo)
            return
        _sorprendiendo = true
        AccionesInicio.sorprender().then((r) => {
            if (!atajos)
                return
            if (r.ok)
                Avisos.aviso("Suena «" + r.valor + "»")
            else
                Avisos.aviso(r.mensaje)
            atajos._sorprendiendo = false
        })
    }

    Row {
        id: fila
        x: 16
        spacing: Tema.espacioXs
        Chip {
            objectName: "chipSorprendeme"
            checkable: false
            accion: true
            text: "Sorpréndeme"
            icono: atajos._sorprendiendo ? "" : "casino"
            onClicked: atajos._sorprender()
            MarcaProgreso {
                visible: atajos._sorprendiendo
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                lado: 16
                grosor: 2
            }
        }
        Chip { checkable: false; accion: true; text: "Lo más escuchado"; onClicked: AppNav.cambiarPestana(3) }
        Chip { checkable: false; accion: true; text: "Historial"; onClicked: Pantallas.abrirHistorial() }
        Chip {
            checkable: false
            accion: true
            visible: Downloads.canciones.length > 0
            text: "Mezclar descargas"
            onClicked: MusicHandler.reproducirListaVista(Downloads.canciones, "Descargas", undefined, true)
        }
        Chip { objectName: "chipPlaylists"; checkable: false; accion: true; text: "Playlists"; onClicked: Pantallas.abrirExplorarPlaylists() }
    }
}
