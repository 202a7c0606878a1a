import QtQuick
import Brisalumen

// What was listened to: the service's history when signed in, this
// device's otherwise (or when the network is missing). Signing in or out
// starts a new load.
Item {
    id: pantalla
    objectName: "pantallaHistorial"
    readonly property bool _conSesion: { Menus.revisionSesion; return Menus.conSesion() }

    Cargador {
        id: cargador
        anchors.fill: parent
        sourceComponent: cargando
    }
    on_ConSesionChanged: { cargador.sourceComponent = null; cargador.sourceComponent = cargando }

    Component {
        id: cargando
        Cargando {
            cargar: () => CargasColeccion.historial(pantalla._conSesion)
            contenido: Component {
                Coleccion {
                    property var valor
                    property var recargar
                    readonly property bool _local: valor.local
                    readonly property var _historial: Preferencias.historial
                    titulo: "Escuchado recientemente"
                    etiqueta: _local ? "EN ESTE DISPOSITIVO" : ""
                    color: Tema.secundario
                    portada: Component {
                        PortadaIcono {
                            icono: "history"
                            colores: [Tema.secundario, Tema.violeta]
                            lado: LogicaColecciones._tamPortada(Window.window ? Window.window.width : 400)
                        }
                    }
                    canciones: _local ? _historial : valor.canciones
                    origen: "Escuchado recientemente"
                    conPortadas: true
                    alRefrescar: recargar
                    textoVacio: "Lo que escuches aparecerá aquí."
                    opciones: _local && _historial.length > 0
                              ? [{ icono: "delete", texto: "Borrar el historial de este dispositivo",
                                   accion: () => Preferencias.borrarHistorial() }]
                              : []
                }
            }
        }
    }
}
