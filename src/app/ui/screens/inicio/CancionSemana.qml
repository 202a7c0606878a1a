import QtQuick
import Brisalumen

// "CANCIÓN DE LA SEMANA": the song of the week as a large card.
Item {
    id: tarjeta
    property var cancion: null
    readonly property color _color: { const c = cancion ? BL.colorHex(cancion.color) : null; return c ? c : Tema.tinteSinColor }
    implicitHeight: 150
    // Reached with Tab: Enter and Space do what a click does, as does a
    // screen reader's press.
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: cancion ? "Reproducir «" + cancion.title + "», la canción de la semana, " + cancion.subtitle : ""
    Accessible.onPressAction: tarjeta._reproducir()
    Keys.onReturnPressed: tarjeta._reproducir()
    Keys.onEnterPressed: tarjeta._reproducir()
    Keys.onSpacePressed: tarjeta._reproducir()

    Rectangle {
        id: fondo
        x: 16
        width: parent.width - 32
        height: parent.height
        radius: 14
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: tarjeta._color }
            GradientStop { position: 0.6; color: Tema.violeta }
            GradientStop { position: 1; color: Tema.superficie }
        }
        CoverCancion {
            id: portada
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            cancion: tarjeta.cancion
            lado: 110
            radio: 10
        }
        Column {
            anchors.left: portada.right
            anchors.leftMargin: Tema.espacio2xl
            anchors.right: play.left
            anchors.rightMargin: Tema.espacioM
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacio3xs
            Text { textFormat: Text.PlainText; text: "CANCIÓN DE LA SEMANA"; color: Tema.sobreAcento; font: Tema.etiquetaPequena }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: tarjeta.cancion ? tarjeta.cancion.title : ""
                color: Tema.sobreAcento
                font: Tema.tituloGrande
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: tarjeta.cancion ? tarjeta.cancion.subtitle : ""
                color: Tema.textoSobreColor
                font: Tema.cuerpoMediano
                elide: Text.ElideRight
            }
        }
        BotonPlay {
            id: play
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacio3xl
            anchors.verticalCenter: parent.verticalCenter
            diametro: 48
            que: tarjeta.cancion ? tarjeta.cancion.title : ""
            accion: () => tarjeta._reproducir()
        }
        TapHandler { onTapped: tarjeta._reproducir(); onLongPressed: Menus.menuCancion(tarjeta, tarjeta.cancion, null) }
        AnilloFoco { radio: fondo.radius; activo: tarjeta.activeFocus }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: (punto) => {
                const p = fondo.mapToItem(tarjeta, punto.position.x, punto.position.y)
                Menus.menuCancion(tarjeta, tarjeta.cancion, null, { x: p.x, y: p.y, raton: true })
            }
        }
    }

    function _reproducir() {
        if (cancion)
            MusicHandler.reproducirCancionVista(cancion, "Canción de la semana")
    }
}
