import QtQuick
import Brisalumen

// A square picture with its placeholder: a diagonal tint gradient with an
// icon, the local file when there is one, else the picture from the
// address fading in over it. Decoded at its displayed pixel size.
Item {
    id: cover
    property string direccion: ""
    property string archivo: ""
    // Four addresses: shown as a 2 × 2 mosaic instead of `direccion`.
    property var partesMosaico: []
    // Side length; 0 or less means unbounded (the cover fills what it is given).
    property real lado: 48
    property real radio: Tema.radioPortada
    property string icono: "music_note"
    property color tinte: "transparent"

    readonly property bool _ilimitado: !(lado > 0)
    readonly property real _ladoReal: _ilimitado ? Math.min(width, height) : lado
    readonly property url _fuente: archivo !== "" ? LogicaVistas.urlArchivo(archivo) : direccion
    readonly property bool cargada: foto.estado === FotoRedondeada.Lista
    readonly property bool fallida: foto.estado === FotoRedondeada.Fallida

    implicitWidth: _ilimitado ? 0 : lado
    implicitHeight: _ilimitado ? 0 : lado

    // The corners: which of them are rounded (a cell of a grid rounds only
    // its outer one).
    property bool redondoArribaIzquierda: true
    property bool redondoArribaDerecha: true
    property bool redondoAbajoDerecha: true
    property bool redondoAbajoIzquierda: true

    readonly property vector4d _radios: Qt.vector4d(redondoArribaIzquierda ? radio : 0, redondoArribaDerecha ? radio : 0,
                                                    redondoAbajoDerecha ? radio : 0, redondoAbajoIzquierda ? radio : 0)

    // The placeholder, a diagonal tint gradient beneath until the picture
    // covers it (a failed picture leaves it showing), and the picture
    // fading in over it. Both are made once in C++ and drawn as plain
    // pictures by every scene graph.
    RellenoRedondeado {
        anchors.fill: parent
        visible: !cover.cargada || foto.opacity < 1
        radios: cover._radios
        colorInicio: {
            const t = cover.tinte.a > 0 ? cover.tinte : Tema.tinteSinColor
            return Qt.rgba(t.r, t.g, t.b, 0.55)
        }
        colorFin: Tema.superficieAlta
    }
    Icono {
        anchors.centerIn: parent
        nombre: cover.icono
        lado: cover._ilimitado ? 96 : Math.round(cover._ladoReal * 0.42)
        color: Tema.blancoApagado
        // Beneath the fading picture, as it were.
        opacity: 1 - foto.opacity
        visible: !cover.cargada || foto.opacity < 1
    }

    // Decoded at the pixels shown, cropped at its centre.
    FotoRedondeada {
        id: foto
        anchors.fill: parent
        // Let go while the picture cache is emptied, then loaded again.
        fuente: CacheImagenes.suspendida ? "" : cover._fuente
        mosaico: CacheImagenes.suspendida ? [] : cover.partesMosaico
        radios: cover._radios
        visible: opacity > 0
        opacity: estado === FotoRedondeada.Lista ? 1 : 0
        Behavior on opacity {
            enabled: cover._fundir
            NumberAnimation { duration: Tema.duracionFundidoPortada; easing.type: Easing.OutQuad }
        }
    }

    // A picture already in memory shows at once, without the fade.
    property bool _fundir: false
    Component.onCompleted: _fundir = foto.estado !== FotoRedondeada.Lista
}
