import QtQuick
import Brisalumen

// "Acerca de": the version, the update check, what's new, the web site and
// the shortcuts (the same dialogs as F1 and a new version open).
SeccionAjustes {
    id: acerca
    property Item vista: null

    titulo: "Acerca de"

    FilaAjuste {
        objectName: "filaVersion"
        titulo: "Brisalumen Music"
        tituloNegrita: true
        subtitulo: LogicaAjustes.textoVersion(Actualizaciones.versionPropia)
        imagen: Image {
            anchors.centerIn: parent
            width: 40
            height: 40
            source: "qrc:/Brisalumen/logo.png"
            sourceSize.width: 80
            sourceSize.height: 80
            asynchronous: true
            Accessible.ignored: true
        }
    }
    FilaAjuste {
        objectName: "filaActualizaciones"
        icono: "system_update"
        titulo: "Buscar actualizaciones"
        pulsable: true
        onPulsada: LogicaAjustes.buscarActualizacion(acerca.vista)
    }
    FilaAjuste {
        objectName: "filaNovedades"
        icono: "auto_awesome"
        titulo: "Novedades de esta versión"
        pulsable: true
        // No version: the latest notes.
        onPulsada: Menus.mostrarNovedades(acerca.vista)
    }
    FilaAjuste {
        objectName: "filaWeb"
        icono: "public"
        titulo: "Abrir la web"
        pulsable: true
        onPulsada: Enlaces.abrirFuera("/")
    }
    FilaAjuste {
        objectName: "filaAtajos"
        icono: "keyboard"
        titulo: "Atajos de teclado"
        subtitulo: "Espacio, flechas, Ctrl+F… Pulsa F1 en cualquier momento para verlos"
        pulsable: true
        onPulsada: Menus.mostrarAtajos(acerca.vista)
    }
}
