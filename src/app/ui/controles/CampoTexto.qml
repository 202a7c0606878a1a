pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// The filled text field: rounded, no line at rest, a thin accent border
// when focused. The label sits inside the field and floats above the text
// once the field has focus or content; the hint shows under a floated label.
T.TextField {
    id: campo
    property string etiqueta: ""
    property string icono: ""
    property string iconoFinal: ""
    property string sugerenciaFinal: ""
    signal accionFinal()

    readonly property bool _flota: activeFocus || text.length > 0 || preeditText.length > 0
    readonly property bool _conEtiqueta: etiqueta !== ""

    implicitWidth: 280
    implicitHeight: Tema.altoCampo
    leftPadding: icono !== "" ? 48 : Tema.espacioXl
    rightPadding: iconoFinal !== "" ? 48 : Tema.espacioXl
    topPadding: _conEtiqueta ? Tema.espacio4xl : 0
    bottomPadding: _conEtiqueta ? Tema.espacioXs : 0
    verticalAlignment: _conEtiqueta ? Text.AlignTop : Text.AlignVCenter
    font: Tema.cuerpoGrande
    color: Tema.texto
    selectionColor: Tema.seleccionTexto
    selectedTextColor: Tema.texto
    placeholderTextColor: Tema.textoApagado
    cursorDelegate: Rectangle {
        width: 2
        color: Tema.acento
        visible: campo.activeFocus && campo.cursorVisible
    }
    activeFocusOnTab: true
    hoverEnabled: true
    selectByMouse: true

    Accessible.name: etiqueta !== "" ? etiqueta : placeholderText
    Accessible.description: etiqueta !== "" ? placeholderText : ""

    background: Rectangle {
        implicitHeight: Tema.altoCampo
        radius: Tema.radioCampo
        color: campo.hovered && !campo.activeFocus ? Qt.lighter(Tema.relleno, 1.18) : Tema.relleno
        Behavior on color { ColorAnimation { duration: Tema.duracionEstado } }

        // The focus border is drawn inside the edge.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: Tema.bordeCampoFoco
            border.color: Tema.acento
            opacity: campo.activeFocus ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Tema.duracionEstado } }
        }

        Icono {
            visible: campo.icono !== ""
            nombre: campo.icono
            lado: 22
            color: campo.activeFocus ? Tema.texto : Tema.textoApagado
            x: 14
            anchors.verticalCenter: parent.verticalCenter
        }

        // The label: inside the field at rest, small above the text when floated.
        Text {
            textFormat: Text.PlainText
            id: textoEtiqueta
            visible: campo._conEtiqueta
            text: campo.etiqueta
            x: campo.leftPadding
            y: campo._flota ? 8 : (parent.height - height) / 2
            font.family: Tema.fuente
            font.pixelSize: campo._flota ? 12 : 16
            font.weight: campo._flota ? Font.DemiBold : Font.Normal
            color: campo.activeFocus ? Tema.acento : Tema.textoApagado
            Behavior on y { NumberAnimation { duration: Tema.duracionCorta; easing.type: Tema.curvaSalida } }
            Behavior on font.pixelSize { NumberAnimation { duration: Tema.duracionCorta; easing.type: Tema.curvaSalida } }
        }
    }

    // The hint shows only when there is no label, or under a floated one.
    Text {
        textFormat: Text.PlainText
        visible: campo.text.length === 0 && campo.preeditText.length === 0
                 && (!campo._conEtiqueta || campo.activeFocus)
        text: campo.placeholderText
        Accessible.ignored: true
        font: campo.font
        color: campo.placeholderTextColor
        x: campo.leftPadding
        y: campo.topPadding
        width: campo.width - campo.leftPadding - campo.rightPadding
        height: campo._conEtiqueta ? implicitHeight : campo.height
        verticalAlignment: campo._conEtiqueta ? Text.AlignTop : Text.AlignVCenter
        elide: Text.ElideRight
    }

    BotonIcono {
        visible: campo.iconoFinal !== ""
        icono: campo.iconoFinal
        sugerencia: campo.sugerenciaFinal
        lado: 36
        anchors.right: parent.right
        anchors.rightMargin: Tema.espacioXs
        anchors.verticalCenter: parent.verticalCenter
        onClicked: campo.accionFinal()
    }
}
