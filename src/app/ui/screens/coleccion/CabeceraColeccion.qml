import QtQuick
import QtQuick.Layouts
import Brisalumen

// The header of a collection: cover, label, title, description, info line,
// the action row and, while open, the search field. Side by side when the
// window is wider than 720 pixels, else stacked and centred.
Item {
    id: cabecera
    property var coleccion
    readonly property bool _ancha: (Window.window ? Window.window.width : width) > Tema.anchoCabeceraLado
    readonly property color _acento: coleccion.color

    implicitHeight: columna.implicitHeight + 16

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(cabecera._acento.r, cabecera._acento.g, cabecera._acento.b, 0.55) }
            GradientStop { position: 0.5; color: Qt.rgba(cabecera._acento.r, cabecera._acento.g, cabecera._acento.b, 0.15) }
            GradientStop { position: 1; color: Tema.fondo }
        }
    }

    Column {
        id: columna
        width: parent.width
        topPadding: 64
        spacing: Tema.espacioXl

        GridLayout {
            x: 24
            width: parent.width - 48
            columns: cabecera._ancha ? 2 : 1
            columnSpacing: Tema.espacio4xl
            rowSpacing: Tema.espacioXl

            // The layout sizes this box, never the loader: a loader that is
            // given a size resizes its cover, which broke the cover's own
            // width binding (after a narrow window it stayed 0 wide and the
            // title lay over its text).
            Item {
                Layout.alignment: cabecera._ancha ? Qt.AlignBottom : Qt.AlignHCenter
                implicitWidth: cargaPortada.implicitWidth
                implicitHeight: cargaPortada.implicitHeight
                Cargador {
                    id: cargaPortada
                    objectName: "portadaColeccion"
                    sourceComponent: cabecera.coleccion.portada
                }
            }
            Column {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                spacing: Tema.espacio2xs
                Texto {
                    width: parent.width
                    visible: cabecera.coleccion.etiqueta !== ""
                    text: cabecera.coleccion.etiqueta
                    horizontalAlignment: cabecera._ancha ? Text.AlignLeft : Text.AlignHCenter
                    color: Tema.texto
                    font: Tema.etiquetaMediana
                }
                Texto {
                    encabezado: true
                    objectName: "tituloColeccion"
                    width: parent.width
                    text: cabecera.coleccion.titulo
                    horizontalAlignment: cabecera._ancha ? Text.AlignLeft : Text.AlignHCenter
                    color: Tema.texto
                    font: Tema.titularGrande
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
                Texto {
                    width: parent.width
                    visible: cabecera.coleccion.descripcion.trim() !== ""
                    text: cabecera.coleccion.descripcion
                    horizontalAlignment: cabecera._ancha ? Text.AlignLeft : Text.AlignHCenter
                    color: Tema.textoSecundario
                    font: Tema.cuerpoMediano
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
                Texto {
                    objectName: "lineaInfo"
                    width: parent.width
                    text: { cabecera.coleccion.modelo.cuenta; return cabecera.coleccion.modelo.lineaInfo(cabecera.coleccion.subtitulo) }
                    horizontalAlignment: cabecera._ancha ? Text.AlignLeft : Text.AlignHCenter
                    color: Tema.textoApagado
                    font: Tema.cuerpoMediano
                    wrapMode: Text.Wrap
                }
            }
        }

        AccionesColeccion {
            x: 16
            width: parent.width - 32
            coleccion: cabecera.coleccion
        }

        CampoTexto {
            id: busqueda
            objectName: "campoBuscarEnLista"
            x: 24
            width: parent.width - 48
            visible: cabecera.coleccion._busquedaAbierta
            icono: "search"
            placeholderText: "Buscar en «" + cabecera.coleccion.titulo + "»"
            onTextChanged: cabecera.coleccion.modelo.filtro = text
            onVisibleChanged: {
                if (visible)
                    forceActiveFocus()
                else
                    text = ""
            }
        }
    }
}
