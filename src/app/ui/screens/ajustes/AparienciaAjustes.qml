import QtQuick
import QtQuick.Templates as T
import Brisalumen

// How the program looks: the start tab, the player's background, the time
// shown, the lyrics size, the window at start and the side bar.
SeccionAjustes {
    id: apariencia
    readonly property real _escala: Preferencias.escalaLetra

    titulo: "Aspecto"

    FilaAjuste {
        objectName: "filaPestanaInicial"
        icono: "home"
        titulo: "Pantalla de inicio"
        subtitulo: "La que se ve al abrir la app"
        SelectorPestana {
            objectName: "selectorPestana"
            valor: Preferencias.pestanaInicial
            onElegir: (p) => Preferencias.cambiarPestanaInicial(p)
        }
    }
    FilaInterruptor {
        objectName: "filaFondoAnimado"
        icono: "blur_on"
        titulo: "Fondo animado en el reproductor"
        subtitulo: "La portada, difuminada y en movimiento. Quítalo si el dispositivo va justo"
        valor: Preferencias.fondoAnimado
        onCambiar: (si) => Preferencias.cambiarFondoAnimado(si)
    }
    FilaInterruptor {
        objectName: "filaTiempoRestante"
        icono: "timelapse"
        titulo: "Mostrar el tiempo que queda"
        subtitulo: "En vez de la duración de la canción (también tocando el tiempo)"
        valor: Preferencias.tiempoRestante
        onCambiar: (si) => Preferencias.cambiarTiempoRestante(si)
    }
    FilaAjuste {
        objectName: "filaEscalaLetra"
        icono: "format_size"
        titulo: "Tamaño de las letras de canciones"
        // The sample at the size the lyrics take.
        Texto {
            objectName: "muestraEscala"
            anchors.verticalCenter: parent.verticalCenter
            text: "Aa"
            font.family: Tema.fuente
            font.weight: Font.Bold
            font.pixelSize: Math.round(16 * apariencia._escala)
            Accessible.ignored: true
        }
    }
    Item {
        width: parent.width
        height: Tema.radioHaloDeslizador * 2 + 8
        Deslizador {
            id: deslizadorEscala
            objectName: "deslizadorEscala"
            anchors.left: parent.left
            anchors.leftMargin: Tema.sangriaAjuste
            anchors.right: etiquetaEscala.left
            anchors.rightMargin: Tema.espacioM
            anchors.verticalCenter: parent.verticalCenter
            from: 0.7
            to: 1.8
            stepSize: 0.1
            snapMode: T.Slider.SnapAlways
            value: apariencia._escala
            sugerencia: "Tamaño de las letras de canciones"
            colorRelleno: Tema.acento
            Accessible.name: sugerencia + ", " + etiquetaEscala.text
            onMoved: Preferencias.cambiarEscalaLetra(LogicaAjustes.escalaDeDeslizador(value))
        }
        Texto {
            id: etiquetaEscala
            objectName: "etiquetaEscala"
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioXl
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            horizontalAlignment: Text.AlignRight
            text: LogicaAjustes.etiquetaEscala(apariencia._escala)
            font: Tema.etiquetaGrande
            color: Tema.textoSecundario
        }
    }
    FilaInterruptor {
        objectName: "filaAbrirMaximizada"
        icono: "open_in_full"
        titulo: "Abrir la ventana en grande"
        subtitulo: "Al abrir, ocupa toda la pantalla menos la barra de tareas"
        valor: Preferencias.abrirMaximizada
        onCambiar: (si) => Preferencias.cambiarAbrirMaximizada(si)
    }
    FilaInterruptor {
        objectName: "filaBarraCompacta"
        icono: "view_sidebar"
        titulo: "Barra lateral compacta"
        subtitulo: "Solo iconos, para dejar más sitio a la música (Ctrl+B)"
        valor: Preferencias.barraCompacta
        onCambiar: (si) => Preferencias.cambiarBarraCompacta(si)
    }
}
