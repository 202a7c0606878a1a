pragma Singleton
import QtQml

// How a view waits for the program's operations. Every C++ operation that
// waits gives a QmlTask settling with {ok, valor} or {ok: false, mensaje,
// codigo, sinConexion}; its then() gives nothing to chain on, so views
// wrap it here once.
QtObject {
    // A promise settling with what the task (or promise, or plain value)
    // gives.
    function promesa(tarea) {
        return new Promise((resolver) => {
            if (tarea && typeof tarea.then === "function")
                tarea.then((valor) => resolver(valor))
            else
                resolver(tarea)
        })
    }

    // A failure built on this side, in the same shape.
    function fallo(mensaje) {
        return { ok: false, mensaje: mensaje || "Algo ha fallado.", codigo: 0, sinConexion: false }
    }
}
