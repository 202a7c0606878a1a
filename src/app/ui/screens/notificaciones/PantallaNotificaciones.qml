pragma ComponentBehavior: Bound
import QtQuick
import Brisalumen

// The signed-in user's notifications. Once fetched they are marked read on
// the service and the bell's counter clears; the rows keep the read state
// they were fetched with for this visit.
Cargando {
    id: pantalla
    objectName: "pantallaNotificaciones"
    cargar: () => Tareas.promesa(LogicaNotificaciones.cargar()).then((r) => {
        if (pantalla && r.ok && r.valor.sinLeer > 0)
            Session.avisosLeidos()
        return r
    })
    contenido: Component {
        Item {
            id: vista
            property var valor
            property var recargar
            readonly property var _pila: AppNav.actual()
            readonly property var _items: valor ? valor.items : []

            Item {
                id: barra
                width: parent.width
                height: 56
                BotonIcono {
                    id: atras
                    objectName: "botonAtras"
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    visible: vista._pila !== null && vista._pila.depth > 1
                    icono: "arrow_back"
                    sugerencia: "Atrás"
                    onClicked: if (vista._pila) vista._pila.pop()
                }
                Texto {
                    anchors.left: parent.left
                    anchors.leftMargin: atras.visible ? Tema.margenTrasAtras : Tema.espacioXl
                    anchors.right: parent.right
                    anchors.rightMargin: Tema.espacioXl
                    anchors.verticalCenter: parent.verticalCenter
                    encabezado: true
                    text: "Notificaciones"
                    font: Tema.tituloGrande
                    elide: Text.ElideRight
                }
            }

            ListView {
                id: lista
                objectName: "listaNotificaciones"
                anchors.top: barra.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                clip: true
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.DragOverBounds
                model: vista._items
                onDragEnded: if (contentY - originY < -80 && vista.recargar) vista.recargar.call(null)
                delegate: FilaNotificacion {
                    required property var modelData
                    required property int index
                    width: lista.width
                    notificacion: modelData
                    conSeparador: index < lista.count - 1
                }
            }

            Column {
                objectName: "sinNotificaciones"
                anchors.centerIn: lista
                visible: vista._items.length === 0
                spacing: Tema.espacioM
                Icono {
                    anchors.horizontalCenter: parent.horizontalCenter
                    nombre: "notifications_off"
                    lado: 56
                    color: Tema.textoTenue
                }
                Texto {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "No tienes notificaciones."
                    color: Tema.textoApagado
                    font: Tema.cuerpoGrande
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
