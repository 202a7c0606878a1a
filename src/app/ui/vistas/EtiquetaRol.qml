import QtQuick
import Brisalumen

// The badge after a staff member's name: "ADMIN" in red, "MOD" in blue;
// nothing for anyone else.
Rectangle {
    id: etiqueta
    property string rol: ""

    readonly property bool _admin: rol === "admin"
    readonly property bool _mod: rol === "moderator"
    readonly property color _tinta: _admin ? Tema.acento : Tema.secundario

    visible: _admin || _mod
    implicitWidth: visible ? texto.implicitWidth + 10 : 0
    implicitHeight: visible ? 16 : 0
    radius: 4
    color: Qt.rgba(_tinta.r, _tinta.g, _tinta.b, 0.2)

    Texto {
        id: texto
        anchors.centerIn: parent
        text: etiqueta._admin ? "ADMIN" : etiqueta._mod ? "MOD" : ""
        color: etiqueta._tinta
        font.pixelSize: Tema.tamanoDiminuto
        font.weight: Font.ExtraBold
        font.letterSpacing: 0.5
        // Read as a word, not as letters.
        Accessible.name: etiqueta._admin ? "Administrador" : etiqueta._mod ? "Moderador" : ""
    }
}
