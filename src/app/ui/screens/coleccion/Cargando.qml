pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The loader screen: a progress mark while the first request runs, the
// error view with a retry when it fails, and the content once a value has
// arrived. `cargar` is a function giving a promise (or QmlTask) that settles
// with {ok, valor, mensaje}; `contenido` is built with `valor` and
// `recargar`, and keeps its state when a reload hands it a new value.
Item {
    id: cargando
    property var cargar: null
    property Component contenido: null

    property var _valor: undefined
    property bool hayValor: false
    property var error: undefined
    property int _pedido: 0

    // Starts the request again and settles when it has finished; its
    // failure shows in the error view, not to the caller.
    function _recargar() {
        const pedido = ++_pedido
        return new Promise((resolver) => {
            if (!cargar) {
                resolver()
                return
            }
            // A load that cannot even start (an input it cannot use) is a
            // failure to show, not a request that never ends.
            let tarea
            try {
                tarea = cargar()
            } catch (e) {
                tarea = Tareas.fallo("")
            }
            Tareas.promesa(tarea).then((r) => {
                if (cargando && pedido === cargando._pedido) {
                    if (r && r.ok) {
                        cargando._valor = r.valor
                        cargando.hayValor = true
                        cargando.error = undefined
                    } else {
                        cargando.hayValor = false
                        cargando.error = r ? r : { mensaje: "Algo ha fallado." }
                    }
                }
                resolver()
            })
        })
    }

    Component.onCompleted: _recargar()

    // The loading and error screens: an empty top bar with the back control.
    BarraSuperiorColeccion {
        id: barraVacia
        visible: !cargando.hayValor
        z: 2
        width: parent.width
        titulo: ""
    }
    MarcaProgreso {
        objectName: "progresoCargando"
        anchors.centerIn: parent
        visible: !cargando.hayValor && cargando.error === undefined
    }
    Cargador {
        anchors.fill: parent
        anchors.topMargin: barraVacia.height
        active: !cargando.hayValor && cargando.error !== undefined
        sourceComponent: ErrorReintentar {
            error: cargando.error ? cargando.error.mensaje : ""
            alReintentar: () => cargando._recargar()
        }
    }
    Cargador {
        id: contenido
        anchors.fill: parent
        active: cargando.hayValor
        sourceComponent: cargando.contenido
        // The first value is there before the content's bindings run.
        propiedades: ({ valor: cargando._valor })
        onLoaded: {
            item.valor = Qt.binding(() => cargando._valor)
            item.recargar = cargando._recargar
        }
    }
}
