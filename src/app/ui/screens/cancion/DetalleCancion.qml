pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Brisalumen

// The song screen's content: everything about one song in one scrolling
// column under a plain top bar. Wide windows put the information and the
// lyrics side by side; similar songs and the comments follow.
Item {
    id: pagina
    objectName: "detalleCancion"
    property var detalle: null      // SongDetail
    property var parecidas: []      // [Song]

    readonly property var cancion: detalle ? detalle.song : null
    readonly property bool amplio: LogicaDetalle.amplio(Window.window ? Window.window.width : width)
    readonly property bool conLetra: !!detalle && LogicaDetalle.conLetra(amplio, detalle.lyrics.length)
    readonly property real _margen: amplio ? 32 : 16

    ValoracionCancion {
        id: valoracionCancion
        detalle: pagina.detalle
    }

    // The user's score from 1 to 10, behind the sign-in gate; a refused
    // score is back at once and the service's message shows.
    function _valorar(n) {
        return Menus.exigirSesion(pagina, "Inicia sesión para valorar canciones.").then((si) => {
            if (!si || !pagina)
                return
            return Tareas.promesa(valoracionCancion.valorar(n)).then((r) => {
                if (pagina && !r.ok)
                    Avisos.aviso(r.mensaje)
            })
        })
    }

    function _tocarParecida(i) {
        MusicHandler.reproducirListaVista(pagina.parecidas, LogicaDetalle.origenParecidas(pagina.cancion), i, false)
    }

    Flickable {
        id: desplazable
        objectName: "desplazableDetalle"
        anchors.fill: parent
        anchors.topMargin: barra.height
        contentWidth: width
        contentHeight: columna.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: columna
            x: pagina._margen
            width: desplazable.width - 2 * pagina._margen
            spacing: Tema.espacio5xl

            Cargador {
                width: parent.width
                active: !!pagina.detalle
                sourceComponent: pagina.amplio ? lado : apilado
            }

            Column {
                width: parent.width
                spacing: Tema.espacioXs
                visible: pagina.parecidas.length > 0
                Titular { width: parent.width; titulo: "Te puede gustar" }
                Repeater {
                    model: LogicaDetalle.parecidasVisibles(pagina.parecidas)
                    SongTile {
                        required property var modelData
                        required property int index
                        width: parent ? parent.width : 0
                        cancion: modelData
                        conPortada: true
                        alTocar: () => pagina._tocarParecida(index)
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Tema.espacioM
                Titular { width: parent.width; titulo: "Comentarios" }
                SeccionComentarios {
                    width: parent.width
                    idCancion: pagina.cancion ? pagina.cancion.id : 0
                    enHoja: false
                }
            }
        }
    }

    Component {
        id: lado
        Row {
            spacing: Tema.separacionLetraDetalle
            InfoCancion {
                width: Tema.anchoInfoDetalle
                detalle: pagina.detalle
                parecidas: pagina.parecidas
                valoracion: valoracionCancion
                amplio: true
                vista: pagina
                alValorar: pagina._valorar
            }
            LetraDetalle {
                width: columna.width - Tema.anchoInfoDetalle - Tema.separacionLetraDetalle
                letras: pagina.detalle.lyrics
                alto: LogicaDetalle.altoLetra(true)
            }
        }
    }
    Component {
        id: apilado
        Column {
            spacing: Tema.espacio5xl
            InfoCancion {
                width: columna.width
                detalle: pagina.detalle
                parecidas: pagina.parecidas
                valoracion: valoracionCancion
                amplio: false
                vista: pagina
                alValorar: pagina._valorar
            }
            Cargador {
                width: columna.width
                active: pagina.conLetra
                visible: active
                sourceComponent: LetraDetalle {
                    letras: pagina.detalle.lyrics
                    alto: LogicaDetalle.altoLetra(false)
                }
            }
        }
    }

    BarraSuperiorColeccion {
        id: barra
        width: parent.width
        titulo: pagina.cancion ? pagina.cancion.title : ""
        pasado: desplazable.contentY > Tema.desplazamientoTitulo
        color: { const c = pagina.cancion ? BL.colorHex(pagina.cancion.color) : null; return c ? c : Tema.tinteSinColor }
    }
}
