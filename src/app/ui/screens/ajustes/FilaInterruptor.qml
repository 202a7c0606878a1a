import QtQuick
import Brisalumen

// A settings row that is one switch: the whole row toggles it, and a screen
// reader meets one switch named by the title. It shows `valor` and asks for
// the change with `cambiar`; the owner of the value decides.
Interruptor {
    id: fila
    property string icono: ""
    property string titulo: ""
    property string subtitulo: ""
    property bool valor: false
    signal cambiar(bool si)

    width: parent ? parent.width : 0
    implicitHeight: Math.max(Tema.altoFilaAjuste, textos.implicitHeight + 20)
    leftPadding: Tema.espacioXl
    rightPadding: Tema.espacioXl
    text: titulo
    Accessible.description: subtitulo
    checked: valor
    // The click's own toggle gives way to the owner's value again.
    onToggled: {
        fila.cambiar(checked)
        checked = Qt.binding(() => fila.valor)
    }

    background: Rectangle {
        radius: Tema.radioFilaAjuste
        color: fila.pressed ? Tema.capaPresion : fila.hovered ? Tema.capaHover : "transparent"
    }

    contentItem: Item {
        implicitHeight: textos.implicitHeight
        Icono {
            id: icono
            width: 40
            anchors.verticalCenter: parent.verticalCenter
            nombre: fila.icono
            color: Tema.textoSecundario
        }
        Column {
            id: textos
            anchors.left: icono.right
            anchors.leftMargin: Tema.espacioM
            anchors.right: parent.right
            anchors.rightMargin: fila.indicator.width + Tema.espacioXl
            anchors.verticalCenter: parent.verticalCenter
            spacing: Tema.espacio4xs
            Texto {
                width: parent.width
                text: fila.titulo
                font: Tema.cuerpoGrande
                elide: Text.ElideRight
            }
            Texto {
                width: parent.width
                visible: text !== ""
                text: fila.subtitulo
                font: Tema.cuerpoPequeno
                color: Tema.textoApagado
                wrapMode: Text.Wrap
            }
        }
    }
}
