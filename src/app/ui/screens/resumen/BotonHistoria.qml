import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The closing page's buttons: white filled with dark text, or white text.
T.Button {
    id: boton
    property bool relleno: true
    property string icono: ""
    implicitWidth: fila.implicitWidth + 48
    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    Component.onCompleted: LogicaVistas.soloBotonPrincipal(boton)

    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) clicked() }
    Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) clicked() }
    Accessible.onPressAction: clicked()

    readonly property color _tinta: relleno ? Tema.fondo : Tema.sobreAcento
    contentItem: Item {
        Row {
            id: fila
            anchors.centerIn: parent
            spacing: Tema.espacioXs
            Icono { nombre: boton.icono; lado: 22; color: boton._tinta; anchors.verticalCenter: parent.verticalCenter }
            Text {
                textFormat: Text.PlainText
                text: boton.text
                font.family: Tema.fuente
                font.pixelSize: Tema.tamanoDestacado
                font.weight: Font.Bold
                color: boton._tinta
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    background: Rectangle {
        radius: height / 2
        color: boton.relleno ? (boton.pressed ? Tema.botonHistoriaPulsado : Tema.sobreAcento)
                             : Qt.rgba(1, 1, 1, boton.pressed ? 0.2 : boton.hovered ? 0.1 : 0)
        AnilloFoco { radio: parent.radius; activo: boton.visualFocus }
    }
}
