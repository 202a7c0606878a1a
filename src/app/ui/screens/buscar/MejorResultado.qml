import QtQuick
import QtQuick.Templates as T
import Brisalumen

// The best result: the first song large, with its type badge and a play
// button. Tapping the card or the button plays the results from it; a long
// press or a secondary click opens the song menu.
T.AbstractButton {
    id: tarjeta
    objectName: "mejorResultado"
    required property var cancion
    property var alTocar: null

    implicitHeight: columna.implicitHeight + 32
    padding: Tema.espacioXl
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: "Reproducir «" + cancion.title + "»"
    Accessible.description: cancion.subtitle
    Accessible.onPressAction: tarjeta.clicked()

    onClicked: if (alTocar) alTocar.call(null)
    onPressAndHold: Menus.menuCancion(tarjeta, cancion, null)
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: Menus.menuCancion(tarjeta, tarjeta.cancion, null)
    }

    background: Rectangle {
        radius: Tema.radioTarjetaHover
        color: tarjeta.hovered ? Qt.lighter(Tema.relleno, 1.18) : Tema.relleno
        Behavior on color { ColorAnimation { duration: Tema.duracionEstado } }
        AnilloFoco { radio: parent.radius; activo: tarjeta.visualFocus }
    }

    contentItem: Column {
        id: columna
        spacing: Tema.espacioM
        CoverCancion { cancion: tarjeta.cancion; lado: 96; radio: 8 }
        Texto {
            width: parent.width
            text: tarjeta.cancion.title
            font: Tema.titularPequeno
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Item {
            width: parent.width
            height: Math.max(fila.implicitHeight, play.height)
            Row {
                id: fila
                anchors.left: parent.left
                anchors.right: play.left
                anchors.rightMargin: Tema.espacioM
                anchors.verticalCenter: parent.verticalCenter
                spacing: Tema.espacioXs
                Rectangle {
                    id: insignia
                    readonly property color _tinta: BL.tipo(tarjeta.cancion.type)
                    width: nombreTipo.implicitWidth + 12
                    height: nombreTipo.implicitHeight + 6
                    radius: 4
                    anchors.verticalCenter: parent.verticalCenter
                    color: Qt.rgba(_tinta.r, _tinta.g, _tinta.b, 0.25)
                    Texto {
                        id: nombreTipo
                        anchors.centerIn: parent
                        text: BL.nombreTipo(tarjeta.cancion.type)
                        font: Tema.etiquetaMediana
                        color: insignia._tinta
                        Accessible.ignored: true
                    }
                }
                Texto {
                    width: parent.width - insignia.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: tarjeta.cancion.subtitle
                    font: Tema.cuerpoMediano
                    color: Tema.textoApagado
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }
            BotonPlay {
                id: play
                objectName: "playMejorResultado"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                diametro: 48
                reproduciendo: false
                accion: tarjeta.alTocar
                Accessible.name: "Reproducir «" + tarjeta.cancion.title + "»"
            }
        }
    }
}
