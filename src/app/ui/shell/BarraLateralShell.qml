import QtQuick
import Brisalumen
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects

// The wide layout's side bar: logo, the five tabs, the library box with its
// entries. 72 wide when compact, 250 expanded.
Item {
    id: barra
    property bool compacta: false
    // Compact because the window is narrow, not by preference.
    property bool forzada: false
    property bool conSesion: false
    signal pedirCompacta(bool compacta)
    signal pedirCrearPlaylist()
    signal abrirPantalla(string nombre, var propiedades)

    width: compacta ? 72 : 250
    Behavior on width { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
    clip: true

    readonly property var destinos: [
        { etiqueta: "Inicio", icono: "home", sel: "home" },
        { etiqueta: "Buscar", icono: "search", sel: "manage_search" },
        { etiqueta: "Biblioteca", icono: "library_music", sel: "library_music" },
        { etiqueta: "Rankings", icono: "leaderboard", sel: "leaderboard" },
        { etiqueta: "Comunidad", icono: "forum", sel: "forum" }
    ]

    // Header: the round logo and, expanded, the two-line word mark.
    Item {
        id: cabecera
        anchors.top: parent.top
        width: parent.width
        height: 74
        Image {
            id: logo
            x: 19
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            source: "qrc:/Brisalumen/logo.png"
            sourceSize: Qt.size(68, 68)
            smooth: true
            mipmap: true
        }
        Column {
            anchors.left: logo.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            opacity: barra.compacta ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
            spacing: -1
            Text {
                text: "Brisalumen"
                font.family: ColoresMarco.fuente
                font.pixelSize: 17
                font.weight: 900
                font.letterSpacing: -0.3
                color: ColoresMarco.texto
            }
            Item {
                width: musica.implicitWidth
                height: musica.implicitHeight
                Text {
                    id: musica
                    text: "MUSIC"
                    font.family: ColoresMarco.fuente
                    font.pixelSize: 11
                    font.weight: 900
                    font.letterSpacing: 3.2
                    visible: false
                }
                LinearGradient {
                    anchors.fill: parent
                    source: musica
                    start: Qt.point(0, 0)
                    end: Qt.point(width, height)
                    gradient: Gradient {
                        GradientStop { position: 0; color: ColoresMarco.acento }
                        GradientStop { position: 0.52; color: ColoresMarco.violeta }
                        GradientStop { position: 1; color: ColoresMarco.secundario }
                    }
                }
            }
        }
    }

    Column {
        id: destinosCol
        anchors.top: cabecera.bottom
        width: parent.width
        spacing: 2
        Repeater {
            model: barra.destinos
            delegate: DestinoLateral {
                required property int index
                required property var modelData
                width: destinosCol.width
                etiqueta: modelData.etiqueta
                icono: modelData.icono
                iconoSeleccionado: modelData.sel
                seleccionado: AppNav.pestana === index
                compacta: barra.compacta
                onElegido: AppNav.cambiarPestana(index)
            }
        }
    }

    // The library box.
    Rectangle {
        id: caja
        anchors.top: destinosCol.bottom
        anchors.topMargin: 14
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 0
        radius: 12
        color: ColoresMarco.panelOscuro

        Item {
            id: cabeceraCaja
            width: parent.width
            height: 52
            BotonIconoMarco {
                id: botonCaja
                x: barra.compacta ? (cabeceraCaja.width - width) / 2 : 8
                anchors.verticalCenter: parent.verticalCenter
                icono: barra.forzada ? "video_library" : (barra.compacta ? "keyboard_double_arrow_right" : "keyboard_double_arrow_left")
                sugerencia: barra.forzada ? "Tu biblioteca"
                          : barra.compacta ? "Ensanchar la barra (Ctrl+B)" : "Encoger la barra (Ctrl+B)"
                onClicked: {
                    if (barra.forzada)
                        AppNav.cambiarPestana(2)
                    else
                        barra.pedirCompacta(!barra.compacta)
                }
            }
            Text {
                anchors.left: botonCaja.right
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                text: "Tu biblioteca"
                opacity: barra.compacta ? 0 : 1
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 150 } }
                font.family: ColoresMarco.fuente
                font.pixelSize: 15
                font.weight: 700
                color: ColoresMarco.textoSecundario
            }
            BotonIconoMarco {
                objectName: "botonCrearPlaylist"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: barra.conSesion && !barra.compacta
                icono: "add"
                sugerencia: "Crear playlist"
                onClicked: barra.pedirCrearPlaylist()
            }
        }

        ListView {
            id: lista
            anchors.top: cabeceraCaja.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: entradasFijas
            delegate: ItemLateral {
                id: entrada
                required titulo
                required subtitulo
                required property string icono
                required property string desde
                required property string hasta
                required property string pantalla
                width: lista.width
                compacta: barra.compacta
                CuadroLateral {
                    anchors.fill: parent
                    icono: entrada.icono
                    desde: entrada.desde
                    hasta: entrada.hasta
                }
                onElegido: barra.abrirPantalla(pantalla, {})
            }
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        }
    }

    ListModel {
        id: entradasFijas
        ListElement {
            titulo: "Tus favoritas"; subtitulo: ""; icono: "favorite"
            desde: "#B44DFF"; hasta: "#4D7CFF"; pantalla: "PantallaFavoritas"
        }
        ListElement {
            titulo: "Escuchado recientemente"; subtitulo: ""; icono: "history"
            desde: "#FF3D5A"; hasta: "#B44DFF"; pantalla: "PantallaHistorial"
        }
        ListElement {
            titulo: "Descargas"; subtitulo: ""; icono: "download_for_offline"
            desde: "#22C55E"; hasta: "#4D7CFF"; pantalla: "PantallaDescargas"
        }
    }
}
