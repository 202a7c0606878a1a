import QtQuick
import Brisalumen

// The heart of a song: filled in the accent when it is a favourite. A guest
// is asked to sign in first.
Item {
    id: boton
    property var cancion: null
    property real tamano: 20
    readonly property bool _favorita: { Menus.revisionSesion; return !!cancion && Menus.esFavorita(cancion.id) }

    implicitWidth: tamano + 16
    implicitHeight: tamano + 16
    Accessible.role: Accessible.Button
    Accessible.name: _favorita ? "Quitar de favoritas" : "Añadir a favoritas"

    Icono {
        id: icono
        anchors.centerIn: parent
        lado: boton.tamano
        nombre: boton._favorita ? "favorite" : "favorite_border"
        color: boton._favorita ? Tema.acento : (zona.containsMouse ? Tema.texto : Tema.textoSecundario)
        Behavior on color { ColorAnimation { duration: 250 } }
        onNombreChanged: crecer.restart()
        NumberAnimation on scale {
            id: crecer
            running: false
            from: 0.5
            to: 1
            duration: 250
            easing.type: Easing.OutBack
        }
    }
    MouseArea {
        id: zona
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: boton.alternar()
    }
    Sugerencia {
        texto: boton._favorita ? "Quitar de favoritas" : "Añadir a favoritas"
        visible: zona.containsMouse
    }

    function alternar() {
        if (boton.cancion)
            Menus.alternarFavorita(boton, boton.cancion, false)
    }
}
