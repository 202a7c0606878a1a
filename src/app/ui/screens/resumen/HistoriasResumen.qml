pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The story of one summary: its pages in turn, each for the page time with
// its progress segment across the top, taps and holds through the state.
Item {
    id: historias
    objectName: "historiasResumen"
    property var resumen
    property var anio
    signal cerrar()
    signal elegirAnio(var anio)
    signal escucharTop()
    signal compartir()

    readonly property var paginas: LogicaResumen.paginas(resumen)
    readonly property alias estado: estadoH
    readonly property string paginaActual: paginas[estadoH.pagina] || ""
    // The clock of the page shown, 0 to 1.
    property real progreso: 0

    // Back to the cover with the clock from 0 (a new period was chosen).
    function reiniciar() { estadoH.reiniciar() }

    EstadoHistorias {
        id: estadoH
        total: historias.paginas.length
    }

    // The page's clock steps every 50 ms rather than every frame: a segment
    // fills some 20 pixels a second, so a step is about a pixel, and the
    // window draws a third of the frames a per-frame animation would ask
    // for. The time is read from the clock, so late ticks lose nothing.
    property real _transcurrido: 0
    property real _desde: 0
    Timer {
        id: reloj
        interval: Tema.pasoHistoria
        repeat: true
        onTriggered: historias._paso()
    }
    function _paso() {
        const t = _transcurrido + (Date.now() - _desde)
        progreso = Math.min(1, t / Math.max(1, LogicaResumen.duracionPagina))
        if (progreso >= 1) {
            reloj.stop()
            Qt.callLater.call(Qt, () => estadoH.completar())
        }
    }
    function _empezar() {
        _transcurrido = 0
        _desde = Date.now()
        progreso = 0
        reloj.restart()
    }
    function _pausar() {
        if (!reloj.running)
            return
        _transcurrido += Date.now() - _desde
        reloj.stop()
    }
    function _seguir() {
        if (reloj.running || progreso >= 1)
            return
        _desde = Date.now()
        reloj.start()
    }
    Connections {
        target: estadoH
        function onSerieChanged() {
            historias._empezar()
            if (estadoH.reloj === EstadoHistorias.Pausado)
                historias._pausar()
        }
        function onRelojChanged() {
            if (estadoH.reloj === EstadoHistorias.Pausado) {
                historias._pausar()
            } else if (estadoH.reloj === EstadoHistorias.Corriendo) {
                historias._seguir()
            } else {
                reloj.stop()
                historias.progreso = 1
            }
        }
        function onPaginaChanged() { historias._mostrar() }
    }
    // A summary that arrives with other pages (another period) shows the
    // page now at this place.
    onPaginaActualChanged: if (_nombre !== "" && _nombre !== paginaActual) _mostrar()

    readonly property bool _vivo: estadoH.reloj !== EstadoHistorias.Detenido
    property string _nombre: ""
    property int _turno: 0
    function _mostrar() {
        const nombre = paginaActual
        if (nombre === "")
            return
        _nombre = nombre
        const entra = _turno === 0 ? ranura1 : ranura0
        const sale = _turno === 0 ? ranura0 : ranura1
        _turno = 1 - _turno
        sale.salir()
        entra.entrar(_componentes[nombre])
    }

    Component.onCompleted: {
        _mostrar()
        estadoH.ir(0)
    }

    Item {
        id: escenario
        objectName: "escenarioResumen"
        anchors.fill: parent
        clip: true
        RanuraHistoria { id: ranura0; anchors.fill: parent; z: activa ? 1 : 0 }
        RanuraHistoria { id: ranura1; anchors.fill: parent; z: activa ? 1 : 0 }
    }

    readonly property var _componentes: ({
        portada: cPortada, minutos: cMinutos, numero1: cNumero1, top: cTop, artistas: cArtistas,
        obras: cObras, racha: cRacha, tipoMes: cTipoMes, final: cFinal, vacio: cVacia
    })
    Component {
        id: cPortada
        HistoriaPortada {
            estado: estadoH; vivo: historias._vivo; resumen: historias.resumen; anio: historias.anio
            onElegir: (a) => historias.elegirAnio(a)
        }
    }
    Component { id: cMinutos; HistoriaMinutos { estado: estadoH; vivo: historias._vivo; resumen: historias.resumen; anio: historias.anio } }
    Component { id: cNumero1; HistoriaNumero1 { estado: estadoH; vivo: historias._vivo; resumen: historias.resumen; anio: historias.anio } }
    Component { id: cTop; HistoriaTop { estado: estadoH; vivo: historias._vivo; resumen: historias.resumen; anio: historias.anio } }
    Component { id: cArtistas; HistoriaArtistas { estado: estadoH; vivo: historias._vivo; resumen: historias.resumen; anio: historias.anio } }
    Component { id: cObras; HistoriaObras { estado: estadoH; vivo: historias._vivo; resumen: historias.resumen; anio: historias.anio } }
    Component { id: cRacha; HistoriaRacha { estado: estadoH; vivo: historias._vivo; resumen: historias.resumen; anio: historias.anio } }
    Component { id: cTipoMes; HistoriaTipoMes { estado: estadoH; vivo: historias._vivo; resumen: historias.resumen; anio: historias.anio } }
    Component {
        id: cFinal
        HistoriaFinal {
            estado: estadoH; vivo: historias._vivo; resumen: historias.resumen; anio: historias.anio
            onEscuchar: historias.escucharTop()
            onCompartir: historias.compartir()
        }
    }
    Component { id: cVacia; HistoriaVacia { estado: estadoH; vivo: historias._vivo; resumen: historias.resumen; anio: historias.anio } }

    // One segment per page: earlier ones full, the current one filling with
    // its clock (a scaled bar: nothing is laid out as it grows), later ones
    // empty.
    Row {
        id: segmentos
        objectName: "segmentosResumen"
        anchors.left: parent.left
        anchors.right: cerrar.left
        anchors.leftMargin: Tema.espacioM
        anchors.rightMargin: Tema.espacioXs
        anchors.verticalCenter: cerrar.verticalCenter
        spacing: Tema.espacio3xs
        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Historia " + (estadoH.pagina + 1) + " de " + estadoH.total
        Repeater {
            model: estadoH.total
            delegate: Rectangle {
                id: segmento
                required property int index
                objectName: "segmentoResumen"
                readonly property real llenado: index < estadoH.pagina ? 1 : index === estadoH.pagina ? historias.progreso : 0
                width: (segmentos.width - (estadoH.total - 1) * segmentos.spacing) / Math.max(1, estadoH.total)
                height: 3
                radius: 2
                color: Qt.rgba(1, 1, 1, 0.24)
                Rectangle {
                    width: parent.width
                    height: parent.height
                    radius: 2
                    color: Tema.sobreAcento
                    transform: Scale { xScale: segmento.llenado }
                }
            }
        }
    }
    BotonIcono {
        id: cerrar
        objectName: "cerrarResumen"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Tema.espacioXs
        anchors.rightMargin: Tema.espacioXs
        icono: "close"
        sugerencia: "Cerrar el resumen"
        colorIcono: Tema.sobreAcento
        onClicked: historias.cerrar()
    }
}
