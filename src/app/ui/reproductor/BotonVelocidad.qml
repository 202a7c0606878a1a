import QtQuick
import Brisalumen

// The speed button: an icon at normal speed, the speed itself otherwise.
BotonIcono {
    id: boton
    property real tamano: 20
    readonly property real _velocidad: MusicHandler.velocidad
    readonly property bool _normal: Math.abs(_velocidad - 1.0) < 1e-9

    lado: tamano + 16
    ladoIcono: tamano
    implicitWidth: _normal ? lado : Math.max(lado, texto.implicitWidth + 12)
    icono: "speed"
    sugerencia: "Velocidad de reproducción"

    contentItem: Item {
        Icono {
            anchors.centerIn: parent
            visible: boton._normal
            nombre: boton.icono
            lado: boton.tamano
            color: boton.colorIcono
        }
        Text {
            textFormat: Text.PlainText
            id: texto
            anchors.centerIn: parent
            visible: !boton._normal
            text: LogicaReproductor.textoVelocidad(boton._velocidad)
            color: Tema.acento
            font.family: Tema.fuente
            font.weight: Font.Black
            font.pixelSize: Math.round(boton.tamano * 0.58)
        }
    }
    onClicked: HojasReproductor.elegirVelocidad(boton)
}
