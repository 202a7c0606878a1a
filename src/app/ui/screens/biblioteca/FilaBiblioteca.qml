import QtQuick
import QtQuick.Templates as T
import Brisalumen

// One entry of the library as a list row: its picture, title and subtitle.
T.ItemDelegate {
    id: fila
    required property var entrada
    property var alAbrir: null

    implicitHeight: 76
    leftPadding: Tema.espacioXs
    rightPadding: Tema.espacioXs
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: entrada.titulo + ", " + entrada.subtitulo
    Accessible.onPressAction: fila.clicked()
    // Enter opens it as Space and a click do.
    Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) fila.clicked() }
    Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) fila.clicked() }

    onClicked: if (alAbrir) alAbrir.call(null, entrada)

    background: Rectangle {
        radius: Tema.radioFila
        color: fila.down ? Tema.capaPresion : (fila.hovered || fila.visualFocus) ? Tema.capaHover : "transparent"
        Behavior on color { ColorAnimation { duration: Tema.duracionEstado } }
        AnilloFoco { anchors.margins: 0; radio: parent.radius; activo: fila.visualFocus }
    }

    contentItem: Item {
        ImagenEntrada {
            id: imagen
            anchors.verticalCenter: parent.verticalCenter
            entrada: fila.entrada
            lado: 60
        }
        Column {
            anchors.left: imagen.right
            anchors.leftMargin: Tema.espacioL
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Texto {
                width: parent.width
                text: fila.entrada.titulo
                font: Tema.tituloMediano
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
            Texto {
                width: parent.width
                text: fila.entrada.subtitulo
                font: Tema.cuerpoMediano
                color: Tema.textoApagado
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
    }
}
