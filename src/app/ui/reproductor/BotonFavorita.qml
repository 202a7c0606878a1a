import QtQuick
import Brisalumen

// The heart of a song: filled in the accent when it is a favourite. A guest
// is asked to sign in first.
BotonIcono {
    id: boton
    property var cancion: null
    property real tamano: 20
    readonly property bool _favorita: { Menus.revisionSesion; return !!cancion && Menus.esFavorita(cancion.id) }

    lado: tamano + 16
    ladoIcono: tamano
    icono: _favorita ? "favorite" : "favorite_border"
    marcado: _favorita
    alternable: true
    Accessible.name: cancion ? "Favorita: «" + cancion.title + "»" : sugerencia
    sugerencia: _favorita ? "Quitar de favoritas" : "Añadir a favoritas"

    contentItem: Item {
        Icono {
            anchors.centerIn: parent
            lado: boton.tamano
            nombre: boton.icono
            color: boton.colorIcono
            Behavior on color { ColorAnimation { duration: Tema.duracionMedia } }
            onNombreChanged: crecer.restart()
            NumberAnimation on scale {
                id: crecer
                running: false
                from: 0.5
                to: 1
                duration: Tema.duracionMedia
                easing.type: Easing.OutBack
            }
        }
    }
    onClicked: alternar()

    function alternar() {
        if (boton.cancion)
            Menus.alternarFavorita(boton, boton.cancion, false)
    }
}
