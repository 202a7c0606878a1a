import QtQuick
import Brisalumen

// A row of the settings: a leading icon (or a picture of its own), the
// title and an optional subtitle, and trailing controls. A row with an
// action (`pulsable`) is tapped, or pressed with Enter, Space or a screen
// reader, as a whole; its trailing controls stay their own.
Item {
    id: fila
    property string icono: ""
    property string titulo: ""
    property string subtitulo: ""
    property bool tituloNegrita: false
    // Red, for a row that destroys something.
    property bool peligro: false
    property bool pulsable: false
    // What the row's press does, as a screen reader says it.
    property string nombre: titulo
    property alias imagen: huecoImagen.data
    default property alias lateral: huecoLateral.data
    signal pulsada()

    width: parent ? parent.width : 0
    implicitHeight: Math.max(Tema.altoFilaAjuste, textos.implicitHeight + 20)
    height: visible ? implicitHeight : 0
    opacity: enabled ? 1 : 0.45

    AreaPulsable {
        id: area
        objectName: "areaFilaAjuste"
        anchors.fill: parent
        visible: fila.pulsable
        nombre: fila.nombre
        radio: Tema.radioFilaAjuste
        onClicked: fila.pulsada()
        Rectangle {
            anchors.fill: parent
            radius: Tema.radioFilaAjuste
            color: area.pressed ? Tema.capaPresion : area.hovered ? Tema.capaHover : "transparent"
        }
    }

    Item {
        id: huecoImagen
        x: 16
        width: 40
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        Icono {
            anchors.centerIn: parent
            visible: fila.icono !== ""
            nombre: fila.icono
            color: fila.peligro ? Tema.acento : Tema.textoSecundario
        }
    }

    Column {
        id: textos
        anchors.left: huecoImagen.right
        anchors.leftMargin: Tema.espacioM
        anchors.right: huecoLateral.left
        anchors.rightMargin: huecoLateral.width > 0 ? Tema.espacioM : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: Tema.espacio4xs
        Texto {
            objectName: "tituloFilaAjuste"
            width: parent.width
            text: fila.titulo
            font: fila.tituloNegrita ? Tema.tituloMediano : Tema.cuerpoGrande
            color: fila.peligro ? Tema.acento : Tema.texto
            elide: Text.ElideRight
        }
        Texto {
            objectName: "subtituloFilaAjuste"
            width: parent.width
            visible: text !== ""
            text: fila.subtitulo
            font: Tema.cuerpoPequeno
            color: Tema.textoApagado
            wrapMode: Text.Wrap
        }
    }

    Row {
        id: huecoLateral
        anchors.right: parent.right
        anchors.rightMargin: Tema.espacioM
        anchors.verticalCenter: parent.verticalCenter
        spacing: Tema.espacioXs
    }
}
