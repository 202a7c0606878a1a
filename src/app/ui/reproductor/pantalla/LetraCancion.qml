pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// One song's lyrics: a progress ring while they load, the failure's text,
// or the lyrics following the song.
Item {
    id: letra
    required property var cancion
    property real tamanoTexto: 17

    // "cargando", "error" or "lista".
    property string _estado: "cargando"
    property var _letras: []

    Component.onCompleted: {
        const id = cancion.id
        Tareas.promesa(AccionesReproductor.detalle(id)).then((r) => {
            if (!letra || !letra.cancion || letra.cancion.id !== id)
                return
            if (r.ok) {
                letra._letras = r.valor.lyrics
                letra._estado = "lista"
            } else {
                letra._estado = "error"
            }
        })
    }

    MarcaProgreso {
        objectName: "progresoLetra"
        anchors.centerIn: parent
        visible: letra._estado === "cargando"
        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Cargando la letra"
    }

    Texto {
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: letra._estado === "error"
        text: "No se pudo cargar la letra."
        color: Tema.textoApagado
        Accessible.role: Accessible.AlertMessage
    }

    Cargador {
        anchors.fill: parent
        active: letra._estado === "lista"
        sourceComponent: Letras {
            letras: letra._letras
            tamanoTexto: letra.tamanoTexto
            margen: 20
            conAvance: true
            avance: LogicaPantalla.avance(MusicHandler.posicion,
                                          letra.cancion && letra.cancion.duration !== undefined ? letra.cancion.duration : 0)
        }
    }
}
