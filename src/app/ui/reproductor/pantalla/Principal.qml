import QtQuick
import QtQuick.Layouts
import Brisalumen

// The player's own column: where the queue comes from, the cover, the
// titles, the seek bar and controls, and the row of the other buttons.
// `ancho` is the wide layout, with the lyrics and the queue beside it; the
// narrow one offers them as sheets (`pedirHoja`).
Item {
    id: principal
    property var cancion: null
    property bool ancho: true
    property real anchoVentana: width
    property real altoVentana: height

    signal pedirCerrar()
    signal pedirHoja(string tipo)

    readonly property real ladoPortada: LogicaPantalla.ladoPortada(anchoVentana, altoVentana, ancho)
    readonly property string _titulo: cancion ? cancion.title : ""

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: principal.ancho ? Tema.espacio4xl : Tema.espacioM
        spacing: 0

        // Close, where the queue comes from, and the song menu.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Tema.espacioXs
            Layout.leftMargin: Tema.espacioM
            Layout.rightMargin: Tema.espacioM
            spacing: Tema.espacioXs
            BotonIcono {
                objectName: "cerrarReproductor"
                icono: "keyboard_arrow_down"
                lado: 48
                ladoIcono: 32
                sugerencia: "Cerrar"
                onClicked: principal.pedirCerrar()
            }
            Column {
                Layout.fillWidth: true
                spacing: Tema.espacio4xs
                Texto {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "REPRODUCIENDO DESDE"
                    font.pixelSize: Tema.tamanoMinimo
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1.5
                    color: Tema.textoApagado
                }
                Texto {
                    objectName: "origenReproductor"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: MusicHandler.origen !== "" ? MusicHandler.origen : "Brisalumen Music"
                    font.pixelSize: Tema.tamanoNormal
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            BotonIcono {
                id: masOpciones
                icono: "more_vert"
                sugerencia: "Más opciones"
                Accessible.name: "Más opciones de «" + principal._titulo + "»"
                onClicked: if (principal.cancion) Menus.menuCancion(masOpciones, principal.cancion)
            }
        }

        Item { Layout.fillHeight: true }

        PortadaReproductor {
            Layout.alignment: Qt.AlignHCenter
            cancion: principal.cancion
            lado: principal.ladoPortada
        }

        Item { Layout.fillHeight: true }

        // The titles, which open the song, and the heart.
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(principal.width, Tema.anchoFilasReproductor)
            Layout.leftMargin: Tema.espacio4xl
            Layout.rightMargin: Tema.espacio4xl
            spacing: Tema.espacioXs
            Item {
                id: titulos
                objectName: "titulosReproductor"
                Layout.fillWidth: true
                implicitHeight: columnaTitulos.implicitHeight
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "Ver «" + principal._titulo + "»"
                Accessible.onPressAction: titulos.abrir()
                Keys.onReturnPressed: titulos.abrir()
                Keys.onEnterPressed: titulos.abrir()
                Keys.onSpacePressed: titulos.abrir()

                function abrir() {
                    if (principal.cancion)
                        Pantallas.abrirCancion(principal.cancion.id)
                }

                Column {
                    id: columnaTitulos
                    width: parent.width
                    spacing: Tema.espacio4xs
                    Texto {
                        objectName: "tituloReproductor"
                        width: parent.width
                        text: principal._titulo
                        font.pixelSize: Tema.tituloGrande.pixelSize
                        font.weight: Font.Black
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Texto {
                        width: parent.width
                        visible: text !== ""
                        text: principal.cancion ? principal.cancion.subtitle : ""
                        font.pixelSize: Tema.tamanoFila
                        color: Tema.textoSecundario
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: titulos.abrir()
                }
                AnilloFoco { radio: 8; activo: titulos.activeFocus }
            }
            BotonFavorita {
                cancion: principal.cancion
                tamano: 28
            }
        }

        BarraProgreso {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Tema.espacioXs
            Layout.preferredWidth: Math.min(principal.width - 48, Tema.anchoProgresoReproductor)
            compacta: false
        }

        Controles {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Tema.espacio3xs
            tamano: 64
        }

        // Spread evenly: a gap of the same width before every button and
        // after the last; a hidden button takes its gap with it.
        RowLayout {
            id: filaInferior
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Tema.espacioM
            Layout.preferredWidth: Math.min(principal.width - 24, Tema.anchoFilasReproductor)
            spacing: 0
            readonly property bool estrecha: !principal.ancho

            Item { Layout.fillWidth: true }
            BotonTemporizador { tamano: 24 }
            Item { Layout.fillWidth: true }
            BotonVelocidad { tamano: 24 }
            Item { Layout.fillWidth: true }
            BotonIcono {
                icono: "share"
                sugerencia: "Compartir"
                Accessible.name: "Compartir «" + principal._titulo + "»"
                onClicked: if (principal.cancion) Menus.compartir(principal, "/song/" + principal.cancion.id)
            }
            Item { Layout.fillWidth: true }
            BotonIcono {
                icono: "chat_bubble_outline"
                sugerencia: "Comentarios"
                Accessible.name: "Comentarios de «" + principal._titulo + "»"
                onClicked: if (principal.cancion) Menus.verComentarios(principal, principal.cancion)
            }
            Item { Layout.fillWidth: true }
            BotonIcono {
                objectName: "hojaLetra"
                visible: filaInferior.estrecha
                icono: "lyrics"
                sugerencia: "Letra"
                onClicked: principal.pedirHoja("letra")
            }
            Item { Layout.fillWidth: true; visible: filaInferior.estrecha }
            BotonIcono {
                objectName: "hojaCola"
                visible: filaInferior.estrecha
                icono: "queue_music"
                sugerencia: "Cola"
                onClicked: principal.pedirHoja("cola")
            }
            Item { Layout.fillWidth: true; visible: filaInferior.estrecha }
            Volumen {
                visible: LogicaPantalla.conVolumen(principal.anchoVentana)
                conBarra: LogicaPantalla.volumenConBarra(principal.anchoVentana)
            }
            Item { Layout.fillWidth: true; visible: LogicaPantalla.conVolumen(principal.anchoVentana) }
        }
    }
}
