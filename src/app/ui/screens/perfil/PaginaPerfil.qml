pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The loaded profile: one page under a transparent top bar (the header runs
// behind it), pulled down to reload.
Item {
    id: pagina
    property var valor
    property var recargar
    property string usuario: ""
    readonly property var _pila: AppNav.actual()
    readonly property var _p: valor
    readonly property string _nombre: _p ? _p.user.displayName : ""

    function _abrirResumen() { Pantallas.abrirResumen() }

    // Built once the value is in, so no binding reads an absent profile.
    Cargador {
        anchors.fill: parent
        active: !!pagina._p
        sourceComponent: Component {
            Item {
                Flickable {
                    id: flick
                    objectName: "paginaPerfil"
                    anchors.fill: parent
                    contentHeight: columna.implicitHeight + 32
                    boundsBehavior: Flickable.DragOverBounds
                    onDragEnded: if (contentY < -80 && pagina.recargar) pagina.recargar.call(null)

                    Column {
                        id: columna
                        width: flick.width
                        spacing: Tema.espacio3xl

                        CabeceraPerfil {
                            width: parent.width
                            perfil: pagina._p
                        }

                        Texto {
                            objectName: "bioPerfil"
                            x: 16
                            width: parent.width - 32
                            visible: text !== ""
                            text: LogicaPerfil.biografia(pagina._p)
                            color: Tema.textoSecundario
                            font: Tema.cuerpoGrande
                            wrapMode: Text.Wrap
                        }

                        Flow {
                            objectName: "enlacesPerfil"
                            x: 16
                            width: parent.width - 32
                            spacing: Tema.espacioXs
                            visible: pagina._p.links.length > 0
                            Repeater {
                                model: pagina._p.links
                                Cargador {
                                    id: enlace
                                    required property var modelData
                                    sourceComponent: LogicaPerfil.abrible(modelData) ? chipEnlace : etiquetaEnlace
                                    Component {
                                        id: chipEnlace
                                        Chip {
                                            checkable: false
                                            accion: true
                                            text: LogicaPerfil.textoEnlace(enlace.modelData)
                                            icono: LogicaPerfil.iconoEnlace(enlace.modelData.type)
                                            sugerencia: enlace.modelData.value
                                            onClicked: LogicaPerfil.abrirEnlace(enlace.modelData)
                                        }
                                    }
                                    // Nothing to open (a Discord account): shown, never pressed.
                                    Component {
                                        id: etiquetaEnlace
                                        Rectangle {
                                            id: etiqueta
                                            objectName: "etiquetaEnlace"
                                            readonly property string text: LogicaPerfil.textoEnlace(enlace.modelData)
                                            implicitWidth: filaEtiqueta.implicitWidth + 22
                                            implicitHeight: Tema.altoChip
                                            radius: Tema.radioChip
                                            color: "transparent"
                                            border.width: 1
                                            border.color: Tema.divisor
                                            Accessible.role: Accessible.StaticText
                                            Accessible.name: text
                                            Row {
                                                id: filaEtiqueta
                                                x: 8
                                                anchors.verticalCenter: parent.verticalCenter
                                                spacing: Tema.espacio2xs
                                                Icono {
                                                    nombre: LogicaPerfil.iconoEnlace(enlace.modelData.type)
                                                    lado: 18
                                                    color: Tema.textoSecundario
                                                    anchors.verticalCenter: parent.verticalCenter
                                                }
                                                Texto {
                                                    text: etiqueta.text
                                                    color: Tema.textoSecundario
                                                    font: Tema.etiquetaGrande
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    Accessible.ignored: true
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        Row {
                            id: datos
                            objectName: "datosPerfil"
                            x: 16
                            width: parent.width - 32
                            spacing: Tema.espacioXs
                            Repeater {
                                model: LogicaPerfil.datosDe(pagina._p)
                                Rectangle {
                                    id: dato
                                    required property var modelData
                                    width: (datos.width - 3 * datos.spacing) / 4
                                    height: 84
                                    radius: 12
                                    color: Tema.superficie
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: modelData.numero + " " + modelData.palabra
                                    Column {
                                        anchors.centerIn: parent
                                        width: parent.width - 16
                                        spacing: Tema.espacio4xs
                                        Icono {
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            nombre: dato.modelData.icono
                                            lado: 20
                                            color: Tema.acento
                                        }
                                        Texto {
                                            width: parent.width
                                            horizontalAlignment: Text.AlignHCenter
                                            text: dato.modelData.numero
                                            font.pixelSize: Tema.tamanoCabecera
                                            font.weight: Font.ExtraBold
                                            Accessible.ignored: true
                                        }
                                        Texto {
                                            width: parent.width
                                            horizontalAlignment: Text.AlignHCenter
                                            text: dato.modelData.palabra
                                            color: Tema.textoApagado
                                            font: Tema.cuerpoPequeno
                                            elide: Text.ElideRight
                                            Accessible.ignored: true
                                        }
                                    }
                                }
                            }
                        }

                        Cargador {
                            x: 16
                            width: parent.width - 32
                            active: pagina._p.isMe
                            visible: active
                            sourceComponent: BotonResumen { alPulsar: () => pagina._abrirResumen() }
                        }

                        Column {
                            objectName: "topPerfil"
                            width: parent.width
                            visible: pagina._p.top.length > 0
                            spacing: Tema.espacio3xs
                            Titular { x: 16; width: parent.width - 32; titulo: "Lo que más escucha" }
                            Repeater {
                                model: LogicaPerfil.topCinco(pagina._p)
                                SongTile {
                                    required property var modelData
                                    required property int index
                                    x: 8
                                    width: parent.width - 16
                                    cancion: modelData
                                    conPortada: true
                                    numero: index + 1
                                    alTocar: () => MusicHandler.reproducirListaVista(pagina._p.top, "Lo que más escucha " + pagina._nombre, index)
                                }
                            }
                        }

                        Column {
                            objectName: "playlistsPerfil"
                            width: parent.width
                            visible: pagina._p.playlists.length > 0
                            Titular { x: 16; width: parent.width - 32; titulo: "Playlists" }
                            Carrusel {
                                width: parent.width
                                alto: 236
                                model: pagina._p.playlists
                                delegate: Tarjeta {
                                    id: t
                                    required property var modelData
                                    titulo: modelData.title
                                    subtitulo: LogicaPerfil.subtituloPlaylist(modelData)
                                    anchoImagen: 150
                                    imagen: Component { Mosaico { playlist: t.modelData; lado: 150; radio: 8 } }
                                    alTocar: () => Pantallas.abrirPlaylist(modelData.id)
                                }
                            }
                        }

                        Column {
                            objectName: "favoritasPerfil"
                            width: parent.width
                            visible: pagina._p.favorites.length > 0
                            Titular {
                                x: 16
                                width: parent.width - 32
                                titulo: "Sus favoritas"
                                alVerTodo: () => Pantallas.abrirLista("Favoritas de " + pagina._nombre, pagina._p.favorites, Tema.acento)
                            }
                            CancionesPerfil {
                                width: parent.width
                                canciones: pagina._p.favorites
                                origen: "Favoritas de " + pagina._nombre
                            }
                        }

                        Column {
                            objectName: "recientesPerfil"
                            width: parent.width
                            visible: pagina._p.recent.length > 0
                            Titular { x: 16; width: parent.width - 32; titulo: "Escuchado hace poco" }
                            CancionesPerfil {
                                width: parent.width
                                canciones: pagina._p.recent
                                origen: "Lo último de " + pagina._nombre
                            }
                        }

                        Texto {
                            objectName: "sinMusica"
                            x: 16
                            width: parent.width - 32
                            visible: LogicaPerfil.sinMusica(pagina._p)
                            text: "Este perfil no enseña su música."
                            color: Tema.textoApagado
                            font: Tema.cuerpoGrande
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                        }
                    }
                }

                // The transparent top bar over the header.
                Item {
                    width: parent.width
                    height: 56
                    BotonIcono {
                        objectName: "botonAtras"
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pagina._pila !== null && pagina._pila.depth > 1
                        relleno: true
                        colorFondo: Qt.rgba(0, 0, 0, 0.35)
                        icono: "arrow_back"
                        sugerencia: "Atrás"
                        onClicked: if (pagina._pila) pagina._pila.pop()
                    }
                    BotonIcono {
                        objectName: "compartirPerfil"
                        anchors.right: parent.right
                        anchors.rightMargin: Tema.espacioXs
                        anchors.verticalCenter: parent.verticalCenter
                        relleno: true
                        colorFondo: Qt.rgba(0, 0, 0, 0.35)
                        icono: "share"
                        sugerencia: "Compartir perfil"
                        onClicked: Menus.compartir(pagina, "/u/" + pagina._p.user.username)
                    }
                }
                MarcaProgreso {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    lado: 28
                    visible: flick.contentY < -20
                    opacity: Math.min(1, -flick.contentY / 80)
                }
            }
        }
    }
}
