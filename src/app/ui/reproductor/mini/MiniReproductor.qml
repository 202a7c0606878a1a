pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The narrow layout's player above the bottom bar: the current song on a
// card tinted with its cover's colour, its heart, play/pause and a thin
// progress line. A tap or a quick upward swipe opens the full-screen
// player; quick sideways swipes change the song. No song: no space at all.
Item {
    id: mini
    objectName: "miniReproductorVista"

    readonly property var cancion: { MusicHandler.indice; return MusicHandler.actual }
    readonly property bool hay: !!cancion

    visible: hay
    implicitHeight: hay ? 60 + 6 : 0
    implicitWidth: 360

    function abrir() { AccionesReproductor.abrirReproductor() }

    // Built only while shown: the wide layout keeps this view hidden, and
    // a progress line that kept moving there drew the window again and again.
    Cargador {
        anchors.fill: parent
        active: mini.visible
        sourceComponent: tarjetaCompleta
    }

    Component {
        id: tarjetaCompleta
        ConColorDePortada {
            id: color

            // A soft shadow 4 pixels below, drawn by plain rectangles.
            Rectangle {
                x: tarjeta.x + 1
                y: tarjeta.y + 4
                width: tarjeta.width - 2
                height: tarjeta.height
                radius: 10
                color: Tema.sombraMiniCerca
            }
            Rectangle {
                x: tarjeta.x
                y: tarjeta.y + 2
                width: tarjeta.width
                height: tarjeta.height + 2
                radius: 11
                color: Tema.sombraMiniLejos
            }

            Rectangle {
                id: tarjeta
                objectName: "tarjetaMini"
                x: 8
                width: parent.width - 16
                height: 58 + 2
                radius: 10
                clip: true
                color: Qt.tint(Tema.panelOscuro, Qt.rgba(color.colorPortada.r, color.colorPortada.g, color.colorPortada.b, 0.75))

                // The card itself: taps and swipes, and from the keyboard or a
                // screen reader the same (Enter opens, arrows change the song).
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: mini.cancion ? "Abrir el reproductor: «" + mini.cancion.title + "»" : ""
                Accessible.description: "Flechas izquierda y derecha: siguiente y anterior"
                Accessible.onPressAction: mini.abrir()
                Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) mini.abrir() }
                Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) mini.abrir() }
                Keys.onSpacePressed: (e) => { if (!e.isAutoRepeat) mini.abrir() }
                Keys.onLeftPressed: MusicHandler.skipToPreviousVista()
                Keys.onRightPressed: MusicHandler.skipToNextVista()

                ZonaGestos {
                    objectName: "gestosMini"
                    anchors.fill: parent
                    umbralHorizontal: 300
                    umbralVertical: 200
                    onToque: mini.abrir()
                    onDeslizamiento: (sentido) => {
                        if (sentido === "arriba")
                            mini.abrir()
                        else if (sentido === "izquierda")
                            MusicHandler.skipToNextVista()
                        else if (sentido === "derecha")
                            MusicHandler.skipToPreviousVista()
                    }
                }

                Item {
                    id: fila
                    x: 8
                    y: 8
                    width: parent.width - 16
                    height: 42

                    CoverCancion {
                        id: portada
                        objectName: "portada-actual"
                        cancion: mini.cancion
                        lado: 42
                        radio: Tema.radioPortada
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Item {
                        id: textos
                        anchors.left: portada.right
                        anchors.leftMargin: Tema.espacioS
                        anchors.right: corazon.left
                        anchors.rightMargin: Tema.espacio3xs
                        height: parent.height
                        Column {
                            id: columna
                            objectName: "textosMini"
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Tema.espacio4xs
                            Texto {
                                objectName: "tituloMini"
                                width: parent.width
                                text: mini.cancion ? mini.cancion.title : ""
                                font.pixelSize: Tema.tamanoNormal
                                font.weight: Font.Bold
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Texto {
                                objectName: "subtituloMini"
                                width: parent.width
                                visible: text !== ""
                                text: LogicaMini.subtitulo(mini.cancion ? mini.cancion.artist : "", mini.cancion ? mini.cancion.work : "")
                                color: Tema.textoSecundario
                                font.pointSize: 9.375 // 12.5 logical pixels
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                        // A new song's texts come in over 250 ms.
                        readonly property var _id: mini.cancion ? mini.cancion.id : -1
                        on_IdChanged: entrada.restart()
                        NumberAnimation { id: entrada; target: columna; property: "opacity"; from: 0; to: 1; duration: Tema.duracionMedia }
                    }

                    BotonFavorita {
                        id: corazon
                        objectName: "favoritaMini"
                        anchors.right: reproducir.left
                        anchors.verticalCenter: parent.verticalCenter
                        cancion: mini.cancion
                        tamano: 22
                    }

                    BotonIcono {
                        id: reproducir
                        objectName: "reproducirMini"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        lado: 44
                        ladoIcono: 30
                        icono: MusicHandler.sonando ? "pause" : "play_arrow"
                        sugerencia: MusicHandler.sonando ? "Pausar" : "Reproducir"
                        onClicked: MusicHandler.alternarVista()
                    }
                }

                // Position over duration, in whole pixels: the line redraws
                // only when it grows by one.
                Rectangle {
                    objectName: "pistaMini"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: Tema.pistaMini
                    Rectangle {
                        objectName: "progresoMini"
                        height: parent.height
                        width: Math.round(parent.width * LogicaMini.progreso(MusicHandler.posicion,
                                          MusicHandler.duracion !== undefined ? MusicHandler.duracion : -1))
                        color: Tema.texto
                    }
                }

                AnilloFoco { anchors.fill: parent; radio: tarjeta.radius; activo: tarjeta.activeFocus }
            }
        }
    }
}
