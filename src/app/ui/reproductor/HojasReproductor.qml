pragma Singleton
import QtQuick

// Opens the speed and sleep-timer sheets; each call gives a promise that
// settles when the sheet has closed.
QtObject {
    function _abrir(archivo, contexto) {
        return new Promise((resolver) => {
            const componente = Qt.createComponent(archivo)
            if (componente.status !== Component.Ready) {
                console.warn(componente.errorString())
                resolver()
                return
            }
            const hoja = componente.createObject(contexto)
            if (!hoja) {
                resolver()
                return
            }
            hoja.closed.connect(() => resolver())
            hoja.open()
        })
    }

    function elegirVelocidad(contexto) { return _abrir("HojaVelocidad.qml", contexto) }
    function elegirTemporizador(contexto) { return _abrir("HojaTemporizador.qml", contexto) }

    // Asks for a number of minutes; settles with it, or with undefined.
    function _pedirMinutos(contexto) {
        return new Promise((resolver) => {
            const componente = Qt.createComponent("DialogoMinutos.qml")
            const dialogo = componente.status === Component.Ready ? componente.createObject(contexto) : null
            if (!dialogo) {
                resolver(undefined)
                return
            }
            dialogo.terminado.connect((minutos) => resolver(minutos))
            dialogo.open()
        })
    }
}
