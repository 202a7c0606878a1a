pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The root of the "Rankings" tab: the chart chips, the song-type chips and
// the chart, played straight from its rows.
Item {
    id: pantalla
    objectName: "pantallaRankings"

    EstadoRankings { id: estado }
    Component.onCompleted: estado.cargar()

    Column {
        id: cabecera
        width: parent.width
        topPadding: Tema.espacioXl
        spacing: Tema.espacioM

        Texto {
            x: 16
            width: parent.width - 32
            encabezado: true
            text: "Rankings"
            font: Tema.titularGrande
            elide: Text.ElideRight
        }
        FilaChips {
            objectName: "chipsGraficas"
            modelo: LogicaRankings.chipsGraficas()
            delegado: Component {
                Chip {
                    required property var modelData
                    checkable: false
                    checked: estado.grafica === modelData.clave
                    marcaAlElegir: false
                    text: modelData.texto
                    icono: modelData.icono
                    onClicked: estado.elegirGrafica(modelData.clave)
                }
            }
        }
        FilaChips {
            objectName: "chipsTipos"
            modelo: LogicaRankings.chipsTipos()
            delegado: Component {
                Chip {
                    required property var modelData
                    checkable: false
                    checked: estado.tipo === modelData.clave
                    colorMarcado: modelData.color ? modelData.color : Tema.superficieAlta
                    text: modelData.texto
                    onClicked: estado.elegirTipo(modelData.clave)
                }
            }
        }
    }

    Item {
        id: cuerpo
        anchors.top: cabecera.bottom
        anchors.topMargin: Tema.espacioXs
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        MarcaProgreso {
            objectName: "progresoRanking"
            anchors.centerIn: parent
            visible: !estado.hayRespuesta && estado.error === ""
        }
        Cargador {
            anchors.fill: parent
            active: estado.error !== ""
            sourceComponent: ErrorReintentar {
                error: estado.error
                alReintentar: () => estado.cargar()
            }
        }
        Texto {
            objectName: "rankingVacio"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 48)
            visible: estado.hayRespuesta && estado.error === "" && estado.canciones.length === 0
            text: "Todavía no hay datos para este ranking."
            color: Tema.textoApagado
            font: Tema.cuerpoGrande
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        ListView {
            id: lista
            objectName: "listaRanking"
            anchors.fill: parent
            visible: estado.hayRespuesta && estado.error === "" && count > 0
            clip: true
            leftMargin: Tema.espacioXs
            rightMargin: Tema.espacioXs
            bottomMargin: Tema.espacioXl
            boundsBehavior: Flickable.DragOverBounds
            model: estado.canciones
            reuseItems: true
            // Pull-to-refresh: the reload starts, the pull ends at once.
            onDragEnded: if (contentY - originY < -80) estado.cargar()
            delegate: FilaRanking {
                required property var modelData
                required property int index
                width: lista.width - lista.leftMargin - lista.rightMargin
                cancion: modelData
                posicion: index
                info: LogicaRankings.info(estado.graficaMostrada, modelData.score)
                alTocar: () => MusicHandler.reproducirListaVista(estado.canciones,
                                                            LogicaRankings.origen(estado.graficaMostrada), index)
            }
        }
    }

    // A row of chips that scrolls sideways when the window is narrow.
    component FilaChips: Flickable {
        id: chips
        property var modelo: []
        property Component delegado: null
        width: parent.width
        height: Tema.altoChip
        contentWidth: fila.implicitWidth + 32
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: true
        Row {
            id: fila
            x: 16
            spacing: Tema.espacioXs
            Repeater {
                model: chips.modelo
                delegate: chips.delegado
            }
        }
    }
}
