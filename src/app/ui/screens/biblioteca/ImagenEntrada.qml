pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The picture of one library entry at a side length: a fixed entry's
// gradient square, a playlist's mosaic, or an artist's initial on a dark
// circle.
Item {
    id: imagen
    required property var entrada
    property real lado: 60

    // The corners of a square picture; a card leaves a picture alone that
    // rounds itself at least as much as the card would.
    property real radioCuadro: 6
    readonly property real radio: entrada.tipo === "artista" ? lado / 2 : radioCuadro

    implicitWidth: lado
    implicitHeight: lado

    Cargador {
        anchors.fill: parent
        sourceComponent: imagen.entrada.tipo === "playlist" ? mosaico
                         : imagen.entrada.tipo === "artista" ? artista : cuadro
    }
    Component {
        id: cuadro
        CuadroDegradado { lado: imagen.lado; radio: imagen.radioCuadro; colores: imagen.entrada.colores; icono: imagen.entrada.icono }
    }
    Component {
        id: mosaico
        Mosaico { playlist: imagen.entrada.playlist; lado: imagen.lado; radio: imagen.radioCuadro }
    }
    Component {
        id: artista
        Rectangle {
            width: imagen.lado
            height: imagen.lado
            radius: imagen.lado / 2
            color: Tema.superficieAlta
            Texto {
                anchors.centerIn: parent
                text: imagen.entrada.inicial
                font.pixelSize: Math.max(1, Math.round(imagen.lado * 0.4))
                font.weight: Font.Black
                Accessible.ignored: true
            }
        }
    }
}
