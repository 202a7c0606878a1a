import QtQuick
import Brisalumen

// A page with every shared view, for the gallery picture of the tests.
Rectangle {
    width: 1100; height: 900; color: Tema.fondo
    property var canciones: []
    property var perfiles: []
    property var listas: []
    Column {
        x: 24; y: 20; spacing: 14; width: 1052
        Row {
            spacing: 14
            Titular { width: 640; titulo: "Para ti"; alVerTodo: function() {} }
            BotonNotificaciones { sinLeer: 3 }
            BotonNotificaciones { sinLeer: 12 }
            BotonPlay { diametro: 46 }
            BotonPlay { diametro: 46; reproduciendo: true }
            BarrasSonando { animando: false; anchors.verticalCenter: parent.verticalCenter }
        }
        Repeater {
            model: canciones.length
            SongTile {
                required property int index
                width: 1052
                cancion: canciones[index]
                numero: index + 1
                conPortada: true
                esActual: index === 1
                sonando: true
                descargada: index === 0
                bajando: index === 2
                progreso: 0.6
                favorita: index === 1
            }
        }
        Row {
            spacing: 4
            Repeater {
                model: 4
                Tarjeta {
                    required property int index
                    anchoImagen: 150
                    titulo: ["Brisa de verano", "Lumen", "Aoi", "Noches"][index]
                    subtitulo: ["Álbum · 2024", "Playlist de Mara", "Artista", "Obra · 12 canciones"][index]
                    redonda: index === 2
                    alReproducir: function() {}
                    imagen: index === 1 ? mos : cov
                    property Component cov: Cover { lado: 150; radio: redonda ? 75 : 8; tinte: ["#e5484d", "#3b6fe0", "#10b981", "#d97706"][index]; icono: redonda ? "person" : "album" }
                    property Component mos: Mosaico { lado: 150; radio: 8; playlist: listas[0] }
                }
            }
            Column {
                spacing: 12
                leftPadding: 24
                Row {
                    spacing: 10
                    Avatar { lado: 48; perfil: perfiles[0] }
                    Avatar { lado: 48; perfil: perfiles[1] }
                    Avatar { lado: 48; perfil: perfiles[2] }
                    Avatar { lado: 48; inicial: "K" }
                }
                Row {
                    spacing: 8
                    Text { text: "Mara"; color: Tema.texto; font: Tema.tituloPequeno }
                    EtiquetaRol { rol: "admin"; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: "Iker"; color: Tema.texto; font: Tema.tituloPequeno }
                    EtiquetaRol { rol: "moderator"; anchors.verticalCenter: parent.verticalCenter }
                }
                Row {
                    spacing: 8
                    Chip { text: "Opening"; checked: true }
                    Chip { text: "Ending" }
                    BotonTonal { text: "Seguir" }
                }
                CampoTexto { width: 300; etiqueta: "Buscar"; icono: "search"; text: "brisa" }
                Deslizador { width: 300; value: 0.6 }
            }
        }
        ErrorReintentar { width: 1052; height: 170; error: "No hay conexión con el servidor"; alReintentar: function() {} }
    }
    AreaAvisos { anchors.fill: parent; margenInferior: 16 }
}
