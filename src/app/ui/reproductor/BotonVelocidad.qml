import QtQuick
import Brisalumen

// The speed button: an icon at normal speed, the speed itself otherwise.
Item {
    id: boton
    property real tamano: 20
    readonly property real _velocidad: MusicHandler.velocidad
    readonly property bool _normal: Math.abs(_velocidad - 1.0) < 1e-9

    implicitWidth: Math.max(tamano + 16, texto.implicitWidth + 12)
    implicitHeight: tamano + 16
    Accessible.role: Accessible.Button
    Accessible.name: "Velocidad de reproducción"

    Icono {
        anchors.centerIn: parent
        visible: boton._normal
        nombre: "speed"
        lado: boton.tamano
        color: zona.containsMouse ? Tema.texto : Tema.textoSecundario
    }
    Text {
        id: texto
        anchors.centerIn: parent
        visible: !boton._normal
        text: LogicaReproductor.textoVelocidad(boton._velocidad)
        color: Tema.acento
        font.family: Tema.fuente
        font.weight: Font.Black
        font.pixelSize: boton.tamano * 0.58
    }
    MouseArea {
        id: zona
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: HojasReproductor.elegirVelocidad(boton)
    }
    Sugerencia {
        texto: "Velocidad de reproducción"
        visible: zona.containsMouse
    }
}
