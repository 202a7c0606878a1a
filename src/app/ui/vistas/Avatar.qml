import QtQuick
import Brisalumen

// A round user picture: the picture, or the initial on a gradient of one
// of five colours; staff get a gradient ring around the circle. Given a
// profile, its picture and initial are used unless others are set.
Item {
    id: avatar
    property var perfil: null
    property string direccion: perfil && perfil.avatar ? perfil.avatar : ""
    property string inicial: perfil ? perfil.inicial : "?"
    property real lado: 40

    readonly property string _rol: perfil && perfil.esStaff ? perfil.role : ""
    readonly property real _anillo: _rol !== "" ? Math.max(1.5, lado * 0.06) : 0
    // The initial's colour, when it is not one of the five by user.
    property var colorInicial: undefined
    readonly property color _color: colorInicial !== undefined ? colorInicial
                                    : LogicaVistas.colorAvatar(perfil ? perfil.id : null, inicial)

    implicitWidth: lado + 2 * _anillo
    implicitHeight: implicitWidth
    Accessible.ignored: true

    // The staff ring: a gradient disc beneath the picture's circle.
    RellenoRedondeado {
        anchors.fill: parent
        visible: avatar._rol !== ""
        readonly property bool admin: avatar._rol === "admin"
        radios: Qt.vector4d(width / 2, width / 2, width / 2, width / 2)
        fin: admin ? Qt.point(width, height) : Qt.point(width, 0)
        colorInicio: admin ? Tema.acento : Tema.secundario
        colorMedio: admin ? Tema.violeta : Qt.rgba(0.302 + (0.133 - 0.302) * 0.52, 0.486 + (0.773 - 0.486) * 0.52, 1.0 + (0.369 - 1.0) * 0.52, 1)
        posicionMedio: 0.52
        colorFin: admin ? Tema.secundario : Tema.verde
    }

    Item {
        id: circulo
        x: avatar._anillo
        y: avatar._anillo
        width: avatar.lado
        height: avatar.lado

        // The initial's gradient beneath, the picture over it once loaded.
        RellenoRedondeado {
            anchors.fill: parent
            visible: foto.estado !== FotoRedondeada.Lista
            radios: Qt.vector4d(width / 2, width / 2, width / 2, width / 2)
            colorInicio: avatar._color
            colorFin: Qt.rgba(avatar._color.r * 0.55 + Tema.fondo.r * 0.45,
                              avatar._color.g * 0.55 + Tema.fondo.g * 0.45,
                              avatar._color.b * 0.55 + Tema.fondo.b * 0.45, 1)
        }
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: foto.estado !== FotoRedondeada.Lista
            text: avatar.inicial
            color: Tema.sobreAcento
            font.family: Tema.fuente
            font.weight: Font.Black
            font.pixelSize: Math.max(1, Math.round(avatar.lado * 0.42))
        }
        FotoRedondeada {
            id: foto
            anchors.fill: parent
            // Let go while the picture cache is emptied, then loaded again.
            fuente: CacheImagenes.suspendida ? "" : avatar.direccion
            radios: Qt.vector4d(width / 2, width / 2, width / 2, width / 2)
        }
    }
}
