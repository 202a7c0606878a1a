import QtQuick
import Brisalumen

// Everything about the song above its lyrics: cover, titles, tags, the
// play, favourite, share and more controls with the counts, and the
// rating.
Column {
    id: info
    required property var detalle
    required property var parecidas
    required property ValoracionCancion valoracion
    required property bool amplio
    // The screen that asks for sign-ins and shows notices.
    required property Item vista
    property var alValorar: null

    readonly property var cancion: detalle.song
    readonly property bool favorita: { Menus.revisionSesion; return Menus.esFavorita(cancion.id) }

    spacing: Tema.espacioL

    CoverCancion {
        anchors.horizontalCenter: parent.horizontalCenter
        cancion: info.cancion
        lado: LogicaDetalle.ladoPortada(info.amplio)
        radio: Tema.radioPortadaDetalle
    }

    Column {
        width: parent.width
        spacing: Tema.espacio3xs
        Texto {
            objectName: "tituloCancion"
            width: parent.width
            encabezado: true
            text: info.cancion.title
            font.family: Tema.fuente
            font.pixelSize: Tema.titularMediano.pixelSize
            font.weight: Font.Black
            wrapMode: Text.Wrap
        }
        Texto {
            width: parent.width
            text: info.cancion.subtitle
            color: Tema.textoSecundario
            font: Tema.cuerpoGrande
            wrapMode: Text.Wrap
        }
    }

    Flow {
        width: parent.width
        spacing: Tema.espacio2xs
        Repeater {
            model: LogicaDetalle.etiquetas(info.detalle)
            EtiquetaCancion {
                required property var modelData
                datos: modelData
                alTocar: () => {
                    if (info.cancion.albumId !== undefined && info.cancion.albumId !== null)
                        Pantallas.abrirAlbum(info.cancion.albumId)
                }
            }
        }
    }

    Item {
        width: parent.width
        height: Math.max(acciones.height, cuentas.height)

        Row {
            id: acciones
            spacing: Tema.espacioXs
            anchors.verticalCenter: parent.verticalCenter
            BotonPlay {
                objectName: "botonPlayDetalle"
                diametro: Tema.ladoBotonPlayDetalle
                reproduciendo: false
                Accessible.name: "Reproducir «" + info.cancion.title + "»"
                accion: () => MusicHandler.reproducirListaVista(LogicaDetalle.radio(info.cancion, info.parecidas),
                                                           LogicaDetalle.origenRadio(info.cancion), 0, false)
                anchors.verticalCenter: parent.verticalCenter
            }
            Corazon {
                objectName: "corazonDetalle"
                favorita: info.favorita
                lado: 44
                ladoIcono: 26
                Accessible.name: (info.favorita ? "Quitar «" : "Añadir «") + info.cancion.title + "» "
                                 + (info.favorita ? "de favoritas" : "a favoritas")
                alAlternar: () => Menus.alternarFavorita(info.vista, info.cancion, false)
                anchors.verticalCenter: parent.verticalCenter
            }
            BotonIcono {
                objectName: "compartirDetalle"
                icono: "share"
                sugerencia: "Compartir"
                Accessible.name: "Compartir «" + info.cancion.title + "»"
                onClicked: Menus.compartir(info.vista, "/song/" + info.cancion.id)
                anchors.verticalCenter: parent.verticalCenter
            }
            BotonIcono {
                objectName: "masDetalle"
                icono: "more_vert"
                sugerencia: "Más opciones"
                Accessible.name: "Más opciones de «" + info.cancion.title + "»"
                onClicked: Menus.menuCancion(info.vista, info.cancion)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Column {
            id: cuentas
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Texto {
                anchors.right: parent.right
                text: LogicaDetalle.escuchas(info.cancion.plays)
                color: Tema.textoSecundario
                font: Tema.cuerpoPequeno
            }
            Texto {
                anchors.right: parent.right
                text: LogicaDetalle.favoritas(info.cancion.favorites)
                color: Tema.textoSecundario
                font: Tema.cuerpoPequeno
            }
        }
    }

    NotasCancion {
        width: parent.width
        valoracion: info.valoracion
        cancion: info.cancion
        alValorar: info.alValorar
    }
}
