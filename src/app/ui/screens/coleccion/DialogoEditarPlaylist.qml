import QtQuick
import Brisalumen

// "Editar playlist": name, description and the two switches.
Dialogo {
    id: dialogo
    property var playlist: null
    signal actualizada(var playlist)
    title: "Editar playlist"
    width: Math.min(420, parent ? parent.width - 48 : 420)

    contentItem: Flickable {
        implicitHeight: Math.min(columna.implicitHeight, 420)
        contentHeight: columna.implicitHeight
        clip: true
        Column {
            id: columna
            width: parent.width
            spacing: Tema.espacioM
            CampoTexto {
                id: nombre
                width: parent.width
                etiqueta: "Nombre"
                text: dialogo.playlist ? dialogo.playlist.title : ""
                maximumLength: 150
            }
            CampoTexto {
                id: descripcion
                width: parent.width
                etiqueta: "Descripción (opcional)"
                text: dialogo.playlist ? dialogo.playlist.description : ""
                maximumLength: 1000
            }
            Interruptor { id: publica; width: parent.width; text: "Pública"; checked: dialogo.playlist ? dialogo.playlist.isPublic : true }
            Text { textFormat: Text.PlainText; width: parent.width; text: "Cualquiera puede verla, seguirla y buscarla"; color: Tema.textoApagado; font: Tema.cuerpoPequeno; wrapMode: Text.Wrap }
            Interruptor { id: colaborativa; width: parent.width; text: "Colaborativa"; checked: dialogo.playlist ? dialogo.playlist.collaborative : false }
            Text { textFormat: Text.PlainText; width: parent.width; text: "Quien pueda verla puede añadir canciones (y quitar las suyas)"; color: Tema.textoApagado; font: Tema.cuerpoPequeno; wrapMode: Text.Wrap }
        }
    }
    botones: [
        BotonTexto { text: "Cancelar"; onClicked: dialogo.close() },
        BotonRelleno {
            text: "Guardar"
            onClicked: {
                const titulo = nombre.text.trim()
                const id = dialogo.playlist.id
                const desc = descripcion.text.trim()
                const pub = publica.checked
                const col = colaborativa.checked
                // The dialog stays (hidden) until the answer: destroyed at
                // once, it could no longer tell the screen to show the change.
                dialogo._guardando = titulo !== ""
                dialogo.close()
                if (titulo === "")
                    return
                CargasColeccion.editarPlaylist(id, titulo, desc, pub, col).then((r) => {
                    if (!r.ok)
                        Avisos.aviso(r.mensaje)
                    else if (dialogo)
                        dialogo.actualizada(r.valor)
                    if (dialogo)
                        dialogo.destroy()
                })
            }
        }
    ]
    property bool _guardando: false
    onClosed: Qt.callLater.call(Qt, () => { if (dialogo && !dialogo._guardando) dialogo.destroy() })
}
