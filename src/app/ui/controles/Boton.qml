import QtQuick
import QtQuick.Templates as T
import Brisalumen

// A labelled button in one of Material's emphases: "relleno" (filled,
// accent), "tonal", "texto" or "contorno" (outlined). An optional leading
// icon by ligature name. The tooltip, when given, is also the accessible
// description; the label is the accessible name.
T.Button {
    id: boton
    property string estilo: "relleno"
    property string icono: ""
    property string sugerencia: ""
    property color colorAcento: Tema.acento
    // The outline of "contorno" (a follow button says its state with it).
    property color colorContorno: Tema.contorno

    readonly property bool _relleno: estilo === "relleno"
    readonly property bool _tonal: estilo === "tonal"
    readonly property color _tinta: !enabled ? Qt.rgba(Tema.texto.r, Tema.texto.g, Tema.texto.b, 0.38)
                                   : _relleno ? Tema.sobreAcento
                                   : _tonal ? Tema.texto
                                   : estilo === "texto" ? colorAcento : Tema.texto

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Tema.altoBoton
    leftPadding: icono !== "" ? Tema.espacioXl : (estilo === "texto" ? Tema.espacioM : Tema.espacio4xl)
    rightPadding: estilo === "texto" ? Tema.espacioM : Tema.espacio4xl
    spacing: Tema.espacioXs
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    hoverEnabled: true
    // The primary button only: Qt's buttons also took right and middle clicks.
    Component.onCompleted: LogicaVistas.soloBotonPrincipal(boton)
    font: Tema.etiquetaGrande

    Accessible.role: Accessible.Button
    Accessible.name: text !== "" ? text : sugerencia
    Accessible.description: sugerencia
    // Enter activates as Space does, and a screen reader's press does
    // exactly what a click does (a checkable control changes state too).
    function _activar() {
        if (!enabled)
            return
        if (checkable) {
            toggle()
            toggled()
        }
        clicked()
    }
    Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) _activar() }
    Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) _activar() }
    Accessible.onPressAction: _activar()

    contentItem: Row {
        spacing: boton.spacing
        Icono {
            visible: boton.icono !== ""
            nombre: boton.icono
            lado: 18
            color: boton._tinta
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            textFormat: Text.PlainText
            text: boton.text
            font: boton.font
            color: boton._tinta
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    background: Rectangle {
        implicitHeight: Tema.altoBoton
        radius: height / 2
        color: !boton.enabled ? (boton._relleno || boton._tonal ? Tema.rellenoDesactivado : "transparent")
               : boton._relleno ? boton.colorAcento
               : boton._tonal ? Tema.tonal : "transparent"
        border.width: boton.estilo === "contorno" ? 1 : 0
        border.color: boton.colorContorno

        CapaEstado {
            id: capa
            radio: parent.radius
            encima: boton.hovered
            presionado: boton.pressed
            tinte: boton._tinta
        }
        AnilloFoco { radio: parent.radius; activo: boton.visualFocus }
    }

    onPressed: capa.onda(pressX, pressY)

    Sugerencia {
        texto: boton.sugerencia
        visible: boton.hovered && texto !== ""
    }
}
