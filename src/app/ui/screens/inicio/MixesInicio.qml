pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// "Tus mixes": built afresh whenever the feed or the session changes.
Carrusel {
    id: tira
    objectName: "mixesInicio"
    property bool conSesion: false
    property var datos: null
    readonly property var _mixes: AccionesInicio.mixes(conSesion, datos)
    alto: 236
    model: _mixes
    delegate: Tarjeta {
        id: tarjeta
        required property var modelData
        required property int index
        titulo: modelData.titulo
        subtitulo: modelData.subtitulo
        lineasSubtitulo: 2
        anchoImagen: 150
        imagen: Component { PortadaMix { mix: tarjeta.modelData } }
        alTocar: () => tira._reproducir(tarjeta.index)
        alReproducir: () => tira._reproducir(tarjeta.index)
    }

    function _reproducir(i) {
        AccionesInicio.reproducirMix(i, conSesion).then((r) => {
            if (!r.ok)
                Avisos.aviso(r.mensaje)
            else if (!r.valor)
                Avisos.aviso("Este mix está vacío por ahora")
        })
    }
}
