pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen
import QtQuick.Controls.Basic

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
    signal pedirResumen()

    width: compacta ? 72 : 250
    Behavior on width { NumberAnimation { duration: Tema.duracionBarraLateral; easing.type: Tema.curvaSalida } }
    clip: true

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
            sourceSize.width: 68
            sourceSize.height: 68
            smooth: true
        }
        Column {
            anchors.left: logo.right
            anchors.leftMargin: Tema.espacioM
            anchors.verticalCenter: parent.verticalCenter
            opacity: barra.compacta ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Tema.duracionCorta } }
            spacing: -1
            // The brand, read once as a whole.
            Accessible.role: Accessible.StaticText
            Accessible.name: "Brisalumen Music"
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                text: "Brisalumen"
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoMarca
                font.weight: Font.Black
                font.letterSpacing: -0.3
                color: Tema.texto
            }
            TextoDegradado {
                id: musica
                Accessible.ignored: true
                text: "MUSIC"
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoMinimo
                font.weight: Font.Black
                font.letterSpacing: 3.2
                colorInicio: Tema.acento
                colorMedio: Tema.violeta
                posicionMedio: 0.52
                colorFin: Tema.secundario
            }
        }
    }

    Column {
        id: destinosCol
        anchors.top: cabecera.bottom
        width: parent.width
        spacing: Tema.espacio4xs
        Repeater {
            model: AppNav.pestanas
            delegate: DestinoLateral {
                required property int index
                required property var modelData
                width: destinosCol.width
                etiqueta: modelData.nombre
                icono: modelData.icono
                iconoSeleccionado: modelData.iconoSeleccionado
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
        anchors.topMargin: Tema.espacioL
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Tema.espacioXs
        anchors.left: parent.left
        anchors.leftMargin: Tema.espacioXs
        anchors.right: parent.right
        anchors.rightMargin: 0
        radius: Tema.radioAreaPestanas
        color: Tema.panelOscuro

        Item {
            id: cabeceraCaja
            width: parent.width
            height: 52
            BotonIcono {
                id: botonCaja
                objectName: "botonCajaBiblioteca"
                x: barra.compacta ? (cabeceraCaja.width - width) / 2 : 8
                sugerenciaAlLado: barra.compacta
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
            Texto {
                encabezado: true
                anchors.left: botonCaja.right
                anchors.leftMargin: Tema.espacio3xs
                anchors.verticalCenter: parent.verticalCenter
                text: "Tu biblioteca"
                opacity: barra.compacta ? 0 : 1
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: Tema.duracionCorta } }
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoFila
                font.weight: Font.Bold
                color: Tema.textoSecundario
            }
            BotonIcono {
                objectName: "botonCrearPlaylist"
                anchors.right: parent.right
                anchors.rightMargin: Tema.espacioXs
                anchors.verticalCenter: parent.verticalCenter
                visible: barra.conSesion && !barra.compacta
                icono: "add"
                sugerencia: "Crear playlist"
                onClicked: barra.pedirCrearPlaylist()
            }
        }

        ListView {
            id: lista
            objectName: "listaBiblioteca"
            anchors.top: cabeceraCaja.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Tema.espacio2xs
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: barra.entradas
            delegate: ItemLateral {
                id: entrada
                required property var modelData
                width: lista.width
                compacta: barra.compacta
                titulo: modelData.titulo
                subtitulo: modelData.subtitulo
                Cargador {
                    anchors.fill: parent
                    sourceComponent: entrada.modelData.tipo === "cuadro" ? cuadro
                                   : entrada.modelData.tipo === "usuario" ? avatar
                                   : entrada.modelData.tipo === "playlist" ? mosaico : insignia
                    Component {
                        id: cuadro
                        CuadroLateral {
                            icono: entrada.modelData.icono
                            desde: entrada.modelData.desde
                            hasta: entrada.modelData.hasta
                        }
                    }
                    Component {
                        id: avatar
                        Avatar {
                            lado: 40
                            direccion: entrada.modelData.imagen
                            inicial: entrada.modelData.titulo.charAt(0).toUpperCase()
                        }
                    }
                    Component {
                        id: mosaico
                        Mosaico {
                            lado: 40
                            radio: 4
                            playlist: entrada.modelData.playlist
                        }
                    }
                    Component {
                        id: insignia
                        Rectangle {
                            radius: width / 2
                            color: Tema.superficieAlta
                            Text {
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: entrada.modelData.titulo.charAt(0).toUpperCase()
                                font.family: Tema.fuente
                                font.pixelSize: Tema.tamanoMarca
                                font.weight: Font.ExtraBold
                                color: Tema.texto
                            }
                        }
                    }
                }
                onElegido: modelData.abrir()
            }
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        }
    }

    // Library entries: the signed-in user's profile and summary, the fixed
    // ones, the user's own and followed playlists, then the followed artists
    // in stored order.
    readonly property var entradas: {
        const l = []
        const usuario = Session.user
        if (barra.conSesion && usuario) {
            l.push({ tipo: "usuario", titulo: usuario.displayName, subtitulo: "Tu perfil", imagen: usuario.avatar,
                     abrir: () => Pantallas.abrirPerfil(usuario.username) })
            l.push({ tipo: "cuadro", titulo: "Tu resumen", subtitulo: "", icono: "auto_awesome",
                     desde: Tema.acento, hasta: Tema.ambar, abrir: () => barra.pedirResumen() })
        }
        l.push({ tipo: "cuadro", titulo: "Tus favoritas", subtitulo: "", icono: "favorite",
                 desde: Tema.violeta, hasta: Tema.secundario, abrir: () => Pantallas.abrirFavoritas() })
        l.push({ tipo: "cuadro", titulo: "Escuchado recientemente", subtitulo: "", icono: "history",
                 desde: Tema.acento, hasta: Tema.violeta, abrir: () => Pantallas.abrirHistorial() })
        l.push({ tipo: "cuadro", titulo: "Descargas", subtitulo: "", icono: "download_for_offline",
                 desde: Tema.verde, hasta: Tema.secundario, abrir: () => Pantallas.abrirDescargas() })
        if (barra.conSesion) {
            const listas = Session.mias.concat(Session.seguidas)
            for (let k = 0; k < listas.length; ++k)
                l.push(_entradaPlaylist(listas[k]))
        }
        const artistas = Preferencias.artistas
        for (let k = 0; k < artistas.length; ++k)
            l.push(_entradaArtista(artistas[k]))
        return l
    }
    // Entries are made by a call each: a closure made inside a loop body
    // captures its block scope, which Qt 6.4's JIT clones on every turn, and
    // its collector crashed reading the stack of such a loop.
    function _entradaPlaylist(pl) {
        return { tipo: "playlist", titulo: pl.title, subtitulo: pl.owner, playlist: pl,
                 abrir: () => Pantallas.abrirPlaylist(pl.id) }
    }
    function _entradaArtista(nombre) {
        return { tipo: "artista", titulo: nombre, subtitulo: "Artista", abrir: () => Pantallas.abrirArtista(nombre) }
    }
}
