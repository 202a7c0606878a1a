import QtQuick
import QtQuick.Templates as T
import Brisalumen

// "Reproducción": cross-fade, autoplay, resuming, speed and the sleep timer,
// each shown from and changed through its owner.
SeccionAjustes {
    id: reproduccion
    readonly property int _fundido: MusicHandler.fundido
    readonly property real _velocidad: MusicHandler.velocidad

    titulo: "Reproducción"

    FilaAjuste {
        objectName: "filaFundido"
        icono: "tune"
        titulo: "Fundido entre canciones"
        subtitulo: LogicaAjustes.textoFundido(reproduccion._fundido)
    }
    // The slider under its row, with its value beside it.
    Item {
        width: parent.width
        height: Tema.radioHaloDeslizador * 2 + 8
        Deslizador {
            id: deslizadorFundido
            objectName: "deslizadorFundido"
            anchors.left: parent.left
            anchors.leftMargin: Tema.sangriaAjuste
            anchors.right: etiquetaFundido.left
            anchors.rightMargin: Tema.espacioM
            anchors.verticalCenter: parent.verticalCenter
            from: 0
            to: LogicaAjustes.fundidoMaximo
            stepSize: 1
            snapMode: T.Slider.SnapOnRelease
            value: reproduccion._fundido
            sugerencia: "Fundido entre canciones"
            colorRelleno: Tema.acento
            // Its value read with it, as the label beside it shows it.
            Accessible.name: sugerencia + ", " + etiquetaFundido.text
            onMoved: {
                const n = LogicaAjustes.fundidoDeDeslizador(value)
                if (n !== reproduccion._fundido)
                    MusicHandler.cambiarFundidoVista(n)
            }
        }
        Texto {
            id: etiquetaFundido
            objectName: "etiquetaFundido"
            anchors.right: parent.right
            anchors.rightMargin: Tema.espacioXl
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            horizontalAlignment: Text.AlignRight
            text: LogicaAjustes.etiquetaFundido(Math.round(deslizadorFundido.value))
            font: Tema.etiquetaGrande
            color: Tema.textoSecundario
        }
    }

    FilaInterruptor {
        objectName: "filaAutoplay"
        icono: "all_inclusive"
        titulo: "Reproducción automática"
        subtitulo: "Cuando se acaba la cola, sigue con canciones parecidas"
        valor: MusicHandler.autoplay
        onCambiar: (si) => MusicHandler.cambiarAutoplayVista(si)
    }
    FilaInterruptor {
        objectName: "filaReanudar"
        icono: "play_circle"
        titulo: "Seguir donde lo dejaste"
        subtitulo: "Al abrir la app, la última canción vuelve a sonar sola"
        valor: Preferencias.reanudar
        onCambiar: (si) => Preferencias.cambiarReanudar(si)
    }
    FilaAjuste {
        id: filaVelocidad
        objectName: "filaVelocidad"
        icono: "speed"
        titulo: "Velocidad de reproducción"
        subtitulo: LogicaAjustes.textoVelocidad(reproduccion._velocidad)
        pulsable: true
        nombre: "Velocidad de reproducción: " + subtitulo
        onPulsada: HojasReproductor.elegirVelocidad(filaVelocidad)
        BotonTexto {
            objectName: "botonVelocidadNormal"
            visible: LogicaAjustes.botonNormal(reproduccion._velocidad)
            text: "Normal"
            sugerencia: "Volver a la velocidad normal"
            onClicked: MusicHandler.cambiarVelocidadVista(1)
        }
    }
    FilaAjuste {
        id: filaTemporizador
        objectName: "filaTemporizador"
        icono: "bedtime"
        titulo: "Temporizador de apagado"
        subtitulo: "Para la música pasado un tiempo"
        pulsable: true
        onPulsada: HojasReproductor.elegirTemporizador(filaTemporizador)
    }
}
