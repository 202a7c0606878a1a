pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Brisalumen

// "Valoración": the community average with its count, and ten boxes for
// the user's own score, filled up to it.
Column {
    id: notas
    required property ValoracionCancion valoracion
    required property var cancion
    // function(n): the screen's rating, behind the sign-in gate.
    property var alValorar: null

    spacing: Tema.espacioS

    Titular { width: parent.width; titulo: "Valoración" }

    Row {
        objectName: "mediaValoracion"
        visible: notas.valoracion.conMedia
        spacing: 0
        Accessible.role: Accessible.StaticText
        Accessible.name: LogicaDetalle.nombreMedia(notas.valoracion.textoMedia, notas.valoracion.cuenta)
        Icono {
            nombre: "star"
            lado: 20
            color: Tema.ambar
            anchors.verticalCenter: parent.verticalCenter
        }
        Texto {
            objectName: "textoMedia"
            text: " " + notas.valoracion.textoMedia
            font: Tema.tituloMediano
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        Texto {
            objectName: "textoCuenta"
            text: notas.valoracion.textoCuenta
            color: Tema.textoApagado
            font: Tema.cuerpoMediano
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }

    Flow {
        width: parent.width
        spacing: Tema.espacio2xs
        Repeater {
            model: 10
            T.AbstractButton {
                id: casilla
                required property int index
                readonly property int nota: index + 1
                readonly property bool llena: nota <= notas.valoracion.llenas
                objectName: "nota" + nota
                width: Tema.ladoNota
                height: Tema.ladoNota
                focusPolicy: Qt.StrongFocus
                activeFocusOnTab: true
                hoverEnabled: true
                checkable: false
                Accessible.role: Accessible.Button
                Accessible.name: LogicaDetalle.nombreNota(notas.cancion, nota)
                Accessible.checkable: true
                Accessible.checked: notas.valoracion.miNota === nota
                Accessible.onPressAction: casilla.clicked()
                Keys.onReturnPressed: casilla.clicked()
                Keys.onEnterPressed: casilla.clicked()
                onClicked: if (notas.alValorar) notas.alValorar.call(null, nota)

                background: Rectangle {
                    radius: Tema.radioNota
                    color: casilla.llena ? Tema.ambar : Tema.superficieAlta
                    Behavior on color { ColorAnimation { duration: Tema.duracionCorta } }
                    CapaEstado {
                        radio: parent.radius
                        encima: casilla.hovered
                        presionado: casilla.pressed
                    }
                    AnilloFoco { radio: parent.radius; activo: casilla.visualFocus }
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: casilla.nota
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: casilla.llena ? "black" : Tema.textoSecundario
                    font: Tema.etiquetaGrande
                    Behavior on color { ColorAnimation { duration: Tema.duracionCorta } }
                    Accessible.ignored: true
                }
            }
        }
    }
}
