import QtQuick
import QtQuick.Templates as T
import Brisalumen

// A tag under a song's titles: a pill of its colour at 22 % with the text
// in the colour lightened. The album tag carries an icon and opens the
// album when tapped.
T.AbstractButton {
    id: etiqueta
    // {texto, color, fondo, tinta, album}
    required property var datos
    property var alTocar: null

    readonly property bool _tocable: datos.album === true

    implicitWidth: fila.implicitWidth + 20
    implicitHeight: 28
    focusPolicy: _tocable ? Qt.StrongFocus : Qt.NoFocus
    activeFocusOnTab: _tocable
    hoverEnabled: _tocable
    enabled: _tocable
    Accessible.role: _tocable ? Accessible.Button : Accessible.StaticText
    Accessible.name: _tocable ? "Ir al álbum «" + datos.texto + "»" : datos.texto
    Accessible.onPressAction: if (_tocable) etiqueta.clicked()
    Keys.onReturnPressed: etiqueta.clicked()
    Keys.onEnterPressed: etiqueta.clicked()
    onClicked: if (alTocar) alTocar.call(null)

    background: Rectangle {
        radius: height / 2
        color: etiqueta.datos.fondo
        CapaEstado {
            radio: parent.radius
            encima: etiqueta.hovered
            presionado: etiqueta.pressed
            visible: etiqueta._tocable
        }
        AnilloFoco { radio: parent.radius; activo: etiqueta.visualFocus }
    }
    contentItem: Item {
        Row {
            id: fila
            anchors.centerIn: parent
            spacing: Tema.espacio3xs
            Icono {
                visible: etiqueta._tocable
                nombre: "album"
                lado: 15
                color: etiqueta.datos.tinta
                anchors.verticalCenter: parent.verticalCenter
            }
            Texto {
                text: etiqueta.datos.texto
                color: etiqueta.datos.tinta
                font: Tema.etiquetaCancion
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
        }
    }
}
