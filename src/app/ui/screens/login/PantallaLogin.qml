import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Brisalumen

// The sign-in screen, a full page of the root stack. Accounts are made and
// passwords reset on the web; here one only signs in.
FocusScope {
    id: pantalla
    objectName: "pantallaLogin"
    focus: true

    LogicaLogin {
        id: logica
        onEntrado: pantalla.cerrar()
    }
    property alias logica: logica

    function cerrar() {
        if (AppNav.raiz && (AppNav.raiz as T.StackView).currentItem === pantalla)
            AppNav.cerrarArribaRaiz()
    }
    // Opens the service's page origin + "/" + ruta in the browser.
    function web(ruta) {
        Enlaces.abrirFuera(Enlaces.enlaceCompleto("/" + ruta))
    }
    function entrar() {
        logica.entrar(correo.text, contrasena.text)
    }

    Keys.onEscapePressed: cerrar()
    // A stack does not hand its new page the keys, and the shell behind
    // would take what is typed as shortcuts: the e-mail field takes them
    // as soon as the page starts to come in.
    StackView.onActivating: correo.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Tema.fondo
    }
    // The violet glow from above the column: an ellipse wider than tall,
    // a radial gradient circle stretched sideways.
    Item {
        anchors.fill: parent
        clip: true
        CirculoRadialIntro {
            id: resplandorLogin
            readonly property real radioAncho: Math.max(parent.width, 600) * 0.75
            radio: Math.max(1, parent.height * 0.7)
            x: parent.width / 2 - radio
            y: parent.height * 0.08 - radio
            transform: Scale {
                origin.x: resplandorLogin.radio
                origin.y: resplandorLogin.radio
                xScale: resplandorLogin.radioAncho / resplandorLogin.radio
            }
            paradas: [
                GradientStop { position: 0; color: Tema.violetaVelado },
                GradientStop { position: 1; color: Tema.violetaTransparente }
            ]
        }
    }

    Flickable {
        id: desplazable
        anchors.fill: parent
        anchors.topMargin: 56
        contentWidth: width
        contentHeight: columna.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: columna
            width: Math.min(400, desplazable.width - 48)
            x: (desplazable.width - width) / 2
            y: Math.max(24, (desplazable.height - height) / 2 - 28)
            spacing: 0

            Item {
                width: 96
                height: 96
                anchors.horizontalCenter: parent.horizontalCenter
                Image {
                    anchors.fill: parent
                    source: "qrc:/Brisalumen/logo.png"
                    sourceSize.width: 192
                    sourceSize.height: 192
                    smooth: true
                }
            }
            Item { width: 1; height: 24 }
            Texto {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Entra en Brisalumen Music"
                encabezado: true
                font: Tema.titularPequeno
                color: Tema.texto
            }
            Item { width: 1; height: 10 }
            Texto {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Con la misma cuenta de la web: tus favoritas y playlists te esperan."
                font: Tema.cuerpoMediano
                lineHeight: 1.25
                color: Tema.textoApagado
            }
            Item { width: 1; height: 28 }
            CampoTexto {
                id: correo
                objectName: "campoCorreo"
                width: parent.width
                focus: true
                etiqueta: "Correo electrónico"
                icono: "mail"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                EnterKey.type: Qt.EnterKeyNext
                onAccepted: contrasena.forceActiveFocus()
                KeyNavigation.tab: contrasena
            }
            Item { width: 1; height: 12 }
            CampoTexto {
                id: contrasena
                objectName: "campoContrasena"
                width: parent.width
                etiqueta: "Contraseña"
                icono: "lock"
                echoMode: logica.mostrar ? TextInput.Normal : TextInput.Password
                passwordCharacter: "•"
                inputMethodHints: Qt.ImhHiddenText | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                iconoFinal: logica.mostrar ? "visibility_off" : "visibility"
                sugerenciaFinal: logica.mostrar ? "Ocultar contraseña" : "Mostrar contraseña"
                onAccionFinal: logica.mostrar = !logica.mostrar
                EnterKey.type: Qt.EnterKeyGo
                // Enter signs in at any time, also while a request runs.
                onAccepted: pantalla.entrar()
            }
            Item { width: 1; height: logica.error !== "" ? 12 : 0 }
            Texto {
                objectName: "textoError"
                width: parent.width
                visible: logica.error !== ""
                text: logica.error
                // Spoken as it appears.
                Accessible.role: Accessible.AlertMessage
                wrapMode: Text.Wrap
                font: Tema.cuerpoMediano
                color: Tema.acento
            }
            Item { width: 1; height: 20 }
            BotonRelleno {
                id: botonEntrar
                objectName: "botonEntrar"
                width: parent.width
                height: 48
                // The label sits in the middle of the full-width button. The
                // natural width leaves the centring padding out: it follows
                // the width, and the column's width follows the natural one.
                implicitWidth: implicitContentWidth + 48
                leftPadding: Math.max(Tema.espacio4xl, (width - implicitContentWidth) / 2)
                rightPadding: leftPadding
                text: logica.cargando ? "" : "Iniciar sesión"
                enabled: !logica.cargando
                Accessible.name: "Iniciar sesión"
                onClicked: pantalla.entrar()
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    running: logica.cargando
                    visible: running
                    palette.dark: Tema.sobreAcento
                }
            }
            Item { width: 1; height: 8 }
            BotonTexto {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "¿Has olvidado la contraseña?"
                onClicked: pantalla.web("forgot-password.php")
            }
            Item { width: 1; height: 20 }
            Rectangle {
                width: parent.width
                height: 1
                color: Tema.divisor
            }
            Item { width: 1; height: 20 }
            Texto {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "¿Todavía no tienes cuenta?"
                font: Tema.cuerpoMediano
                color: Tema.textoApagado
            }
            Item { width: 1; height: 12 }
            BotonContorno {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Crear cuenta en la web"
                onClicked: pantalla.web("register.php")
            }
        }
    }

    // The title bar: only a close button.
    BotonIcono {
        objectName: "botonCerrarLogin"
        x: 12
        y: 10
        icono: "close"
        sugerencia: "Cerrar"
        onClicked: pantalla.cerrar()
    }
}
