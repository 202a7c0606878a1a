import QtQuick
import Brisalumen

// The settings: one scrolling column, at most 720 pixels wide and centred,
// under the title. Every row shows a value of its owner (the preferences,
// the playback handler, the session, the downloads) and changes it through
// that owner's operation; the screen keeps no state of its own.
Item {
    id: pantalla
    objectName: "pantallaAjustes"
    readonly property var _pila: AppNav.actual()

    Item {
        id: barra
        width: parent.width
        height: 56
        BotonIcono {
            id: atras
            objectName: "botonAtras"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: pantalla._pila !== null && pantalla._pila.depth > 1
            icono: "arrow_back"
            sugerencia: "Atrás"
            onClicked: if (pantalla._pila) pantalla._pila.pop()
        }
        Texto {
            anchors.left: parent.left
            anchors.leftMargin: atras.visible ? Tema.margenTrasAtras : Tema.espacioXl
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioXl
            anchors.verticalCenter: parent.verticalCenter
            encabezado: true
            text: "Ajustes"
            font: Tema.tituloGrande
            elide: Text.ElideRight
        }
    }

    Flickable {
        id: desplazable
        objectName: "listaAjustes"
        anchors.top: barra.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: columna.height + 48
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: columna
            width: Math.min(Tema.anchoAjustes, desplazable.width - 16)
            x: (desplazable.width - width) / 2

            CuentaAjustes { vista: pantalla }
            ReproduccionAjustes {}
            AparienciaAjustes {}
            SeccionAjustes {
                titulo: "Sonido"
                FilaAjuste {
                    objectName: "filaEcualizador"
                    icono: "equalizer"
                    titulo: "Ecualizador"
                    subtitulo: "En Windows, usa el ecualizador de tu tarjeta de sonido o de tus auriculares (Configuración → Sonido)."
                }
            }
            DescargasAjustes {}
            DatosAjustes { vista: pantalla }
            AcercaDeAjustes { vista: pantalla }
        }
    }
}
