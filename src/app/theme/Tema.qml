pragma Singleton
import QtQuick

// The program's one dark look: every colour, size, radius, duration and
// curve the views share. Views read these instead of writing literals.
// Values C++ decides with too repeat theme/constantes_tema.h (marked "= bl::tema::…";
// prueba_constantes_tema keeps them equal).
QtObject {
    // Colours (QML writes alpha first: #AARRGGBB).
    readonly property color acento: "#FF3D5A"  // = bl::tema::acento
    readonly property color secundario: "#4D7CFF"  // = bl::tema::secundario
    readonly property color superficie: "#12141D"
    readonly property color fondo: "#07080D"  // = bl::tema::fondo
    readonly property color texto: "#F2F4F8"
    readonly property color textoApagado: "#8E97AA"
    readonly property color textoSecundario: "#C3C9D6"  // = bl::tema::textoSecundario
    readonly property color textoTenue: "#5F677A"
    readonly property color violeta: "#B44DFF"  // = bl::tema::violeta
    readonly property color verde: "#22C55E"  // = bl::tema::verde
    // Outlines: of a resting outlined button, of a follow button not following.
    readonly property color contorno: "#3DF2F4F8"
    readonly property color contornoApagado: "#5F677A"
    readonly property color ambar: "#F5B83D"  // = bl::tema::ambar
    readonly property color panelOscuro: "#0C0E15"  // = bl::tema::panelOscuro
    readonly property color plata: "#C0C6D4"           // second place of a chart
    readonly property color bronce: "#CD8B5A"          // third place of a chart
    readonly property color relleno: "#181B26"          // text inputs, hovered cards
    readonly property color superficieAlta: "#212533"  // = bl::tema::superficieAlta; notices, menus, placeholders
    readonly property color superficieMaxima: "#2A2F3F" // tooltips, pressed tonal buttons
    readonly property color divisor: "#12FFFFFF"
    readonly property color pistaInactiva: "#33FFFFFF"
    readonly property color sobreAcento: "#FFFFFF"   // white over the accent, covers, gradients, stories
    readonly property color blancoSecundario: Qt.rgba(1, 1, 1, 0.7)  // second lines over such colours
    readonly property color blancoApagado: Qt.rgba(1, 1, 1, 0.54)    // a placeholder's icon over them
    readonly property color tonal: "#262B3A"            // tonal buttons, unselected chips
    readonly property color velo: "#99000000"           // behind dialogs and sheets
    readonly property color cajaReproductor: "#40000000" // the full-screen player's side box
    readonly property color seleccionTexto: "#66FF3D5A"  // selected text in inputs
    readonly property color rellenoDesactivado: "#1FF2F4F8" // a disabled filled or tonal button
    // Outlines of floating panels (notices, menus, dialogs), tooltips, chips.
    readonly property color bordeEmergente: "#0FFFFFFF"
    readonly property color bordeSugerencia: "#14FFFFFF"
    readonly property color bordeChip: "#33F2F4F8"
    // Glows under raised things, lightest first.
    readonly property color sombraTarjeta: "#59000000"
    readonly property color sombraBotonPlay: "#70000000"
    readonly property color sombra: "#80000000"          // notices, a slider's thumb
    readonly property color sombraPortadaReproductor: "#8C000000"
    readonly property color sombraMenu: "#A0000000"
    readonly property color sombraDialogo: "#B0000000"
    // The mini player's card: a near and a far shadow.
    readonly property color sombraMiniCerca: "#33000000"
    readonly property color sombraMiniLejos: "#22000000"
    readonly property color pistaMini: "#3DFFFFFF"        // the mini player's progress track
    readonly property color textoSobreColor: "#E0FFFFFF"  // second lines over a coloured card
    readonly property color fondoEtiquetaMix: "#B3000000" // the "MIX" tag over a mix's cover
    // Glows of the start and sign-in screens, fading to nothing.
    readonly property color haloIntroCentro: "#66B44DFF"
    readonly property color haloIntroMedio: "#22FF3D5A"
    readonly property color brilloIntro: "#88FF3D5A"
    readonly property color brilloIntroBorde: "#44FF3D5A"
    readonly property color acentoTransparente: "#00FF3D5A"
    readonly property color violetaVelado: "#55B44DFF"
    readonly property color violetaTransparente: "#00B44DFF"
    // State layers over any surface (hover, focus, press).
    readonly property color capaHover: "#14FFFFFF"
    readonly property color capaPresion: "#24FFFFFF"
    readonly property color capaSeleccion: "#0AFFFFFF"  // a selected side-bar tab at rest
    readonly property color acentoSuave: "#33FF3D5A"    // the bottom bar's selected pill
    readonly property color anilloFoco: "#F2F4F8"

    // The colour a player is tinted with when nothing is playing, and the
    // tint of a song without colour or cover.
    readonly property color sinPortada: "#212533"  // = bl::tema::sinPortada
    readonly property color tinteSinColor: "#4D7CFF"  // = bl::tema::tinteSinColor

    // Fonts.
    readonly property string fuente: "Inter"
    readonly property string fuenteIconos: "Material Icons"

    // Type scale (pixel sizes of the Material 3 scale) with our weights.
    readonly property font displayGrande: Qt.font({ family: fuente, pixelSize: 57, weight: Font.Normal })
    readonly property font displayMediano: Qt.font({ family: fuente, pixelSize: 45, weight: Font.Normal })
    readonly property font displayPequeno: Qt.font({ family: fuente, pixelSize: 36, weight: Font.Normal })
    readonly property font titularGrande: Qt.font({ family: fuente, pixelSize: 32, weight: Font.ExtraBold, letterSpacing: -0.5 })
    readonly property font titularMediano: Qt.font({ family: fuente, pixelSize: 28, weight: Font.ExtraBold, letterSpacing: -0.4 })
    readonly property font titularPequeno: Qt.font({ family: fuente, pixelSize: 24, weight: Font.ExtraBold, letterSpacing: -0.3 })
    readonly property font tituloGrande: Qt.font({ family: fuente, pixelSize: 22, weight: Font.Bold })
    readonly property font tituloMediano: Qt.font({ family: fuente, pixelSize: 16, weight: Font.DemiBold })
    readonly property font tituloPequeno: Qt.font({ family: fuente, pixelSize: 14, weight: Font.DemiBold })
    readonly property font cuerpoGrande: Qt.font({ family: fuente, pixelSize: 16, weight: Font.Normal })
    readonly property font cuerpoMediano: Qt.font({ family: fuente, pixelSize: 14, weight: Font.Normal })
    readonly property font cuerpoPequeno: Qt.font({ family: fuente, pixelSize: 12, weight: Font.Normal })
    readonly property font etiquetaGrande: Qt.font({ family: fuente, pixelSize: 14, weight: Font.DemiBold })
    readonly property font etiquetaMediana: Qt.font({ family: fuente, pixelSize: 12, weight: Font.DemiBold })
    readonly property font etiquetaPequena: Qt.font({ family: fuente, pixelSize: 11, weight: Font.DemiBold })

    // Text sizes (px) for views that set their own family and weight; the
    // styles above are the Material scale.
    readonly property int tamanoDiminuto: 10
    readonly property int tamanoMinimo: 11
    readonly property int tamanoPequeno: 12
    readonly property int tamanoSecundario: 13  // second lines of rows and cards
    readonly property int tamanoNormal: 14
    readonly property int tamanoFila: 15        // a row's or a tab's title
    readonly property int tamanoDestacado: 16
    readonly property int tamanoMarca: 17       // the word mark, an initial in a badge
    readonly property int tamanoCabecera: 18    // titles of side panels and sheets, lyrics
    readonly property int tamanoTitularPagina: 28
    readonly property int tamanoNombrePerfil: 30
    readonly property int tamanoCifraDialogo: 36   // the sleep timer's minutes
    readonly property int tamanoCifraHoja: 44      // the speed sheet's figure
    readonly property int tamanoInicialArtista: 48 // an artist's initial without a picture

    // Spacings (px): gaps, margins and paddings, one ladder from the
    // narrowest to the widest. Font weights are Qt's own names
    // (Font.Medium 500, Font.DemiBold 600, Font.Bold 700, Font.ExtraBold 800,
    // Font.Black 900), never numbers.
    readonly property int espacio4xs: 2
    readonly property int espacio3xs: 4
    readonly property int espacio2xs: 6
    readonly property int espacioXs: 8
    readonly property int espacioS: 10
    readonly property int espacioM: 12
    readonly property int espacioL: 14
    readonly property int espacioXl: 16
    readonly property int espacio2xl: 18
    readonly property int espacio3xl: 20
    readonly property int espacio4xl: 24
    readonly property int espacio5xl: 32
    // A top bar's title beside its back button; a settings row's own
    // control past the row's icon; the room a sheet's content leaves above
    // it, under the handle.
    readonly property int margenTrasAtras: 60
    readonly property int sangriaAjuste: 60
    readonly property int margenSuperiorHoja: 36

    // Corners.
    readonly property int radioCampo: 12
    readonly property int radioPortada: 6
    readonly property int radioTarjeta: 8
    readonly property int radioTarjetaHover: 10
    readonly property int radioAreaPestanas: 12  // the shell's panels: tabs, side panel, library
    readonly property int radioFila: 8            // a row's highlight (songs, queue, menus, library)
    readonly property int radioFilaAjuste: 12
    readonly property int radioAsa: 2             // a sheet's handle
    readonly property int radioChip: 8
    readonly property int radioMenu: 12
    readonly property int radioAviso: 10
    readonly property int radioDialogo: 28
    readonly property int radioHoja: 28
    readonly property int radioSugerencia: 6

    // Sizes.
    readonly property int altoCampo: 56
    readonly property real bordeCampoFoco: 1.5
    readonly property int altoPistaDeslizador: 3
    readonly property int radioPuntoDeslizador: 6
    readonly property int radioHaloDeslizador: 14
    readonly property int altoBoton: 40
    readonly property int ladoBotonIcono: 40
    readonly property int ladoIcono: 24
    readonly property int ladoIconoPequeno: 20
    readonly property int ladoIconoBarra: 22     // the bottom bar's tabs
    readonly property int ladoIconoVacio: 56     // an empty page's icon
    readonly property int altoChip: 32
    readonly property int altoElementoMenu: 44
    readonly property int anchoFoco: 2
    readonly property int anchoAsa: 32
    readonly property int altoAsa: 4
    readonly property int anchoAreaAvisos: 560

    // Layout widths shared by the screens.
    readonly property int anchoAmplio: 900  // = bl::tema::anchoAmplio
    readonly property int anchoBarraForzada: 1100  // = bl::tema::anchoBarraForzada
    readonly property int anchoFilaAmplia: 760
    readonly property int anchoCabeceraLado: 720  // = bl::tema::anchoCabeceraLado
    readonly property int anchoSaludoUnaLinea: 600  // = bl::tema::anchoSaludoUnaLinea
    readonly property int anchoDuraciones: 520
    readonly property int anchoCeldaPlaylist: 176  // = bl::tema::anchoCeldaPlaylist; the playlist explorer's grid
    readonly property int anchoPuesto: 44              // a chart's place column
    readonly property int anchoFilasReproductor: 560
    readonly property int anchoProgresoReproductor: 600
    readonly property int anchoControlesBarra: 720      // the player bar's controls and progress
    readonly property int anchoAjustes: 720             // the settings column
    readonly property int altoFilaAjuste: 64
    // A collection or song page scrolled this far shows its title in the top bar.
    readonly property int desplazamientoTitulo: 260

    // The song screen's detail and its comments.
    readonly property int anchoInfoDetalle: 380
    readonly property int separacionLetraDetalle: 40
    readonly property int ladoNota: 34
    readonly property int radioNota: 8
    readonly property int ladoBotonPlayDetalle: 52
    readonly property int radioPortadaDetalle: 10
    readonly property font etiquetaCancion: Qt.font({ family: fuente, pixelSize: 13, weight: Font.Bold })
    readonly property int sangriaRespuesta: 44
    readonly property int ladoAvatarComentario: 34
    readonly property int ladoBotonEnviar: 44
    readonly property int anchoHojaComentarios: 640

    // Durations (ms): the steps most motion takes, shortest first…
    readonly property int duracionPulsacion: 90   // a pressed button shrinking, a pop-up leaving
    readonly property int duracionEstado: 120      // hover and press layers, a pop-up coming in
    readonly property int duracionCorta: 150       // labels and icons fading, colours changing
    readonly property int duracionCrecer: 180      // a mark or a menu growing in, an icon swapping
    readonly property int duracionTarjeta: 200     // a card lifting, a bar's pill, a notice fading
    readonly property int duracionMedia: 250       // panels opening and closing
    readonly property int duracionPagina: 450      // fade-forwards page transition
    // …and the motion of particular views.
    readonly property int duracionAviso: 2000  // = bl::tema::duracionAviso
    readonly property int duracionAvisoActualizacion: 12000
    readonly property int duracionColorPortada: 600
    readonly property int duracionFundidoPortada: 250
    readonly property int duracionBarraLateral: 220  // the side bar widening or narrowing
    readonly property int duracionFlechas: 150
    readonly property int duracionCarrusel: 380
    readonly property int duracionOnda: 450        // a press's ripple spreading…
    readonly property int entradaOnda: 80          // …of which it takes this long to show
    readonly property int vueltaEspera: 1000       // a turn of the play button's waiting ring
    readonly property int vueltaProgreso: 900      // a turn of a download's progress mark
    readonly property int duracionBarrasSonando: 1200
    readonly property int retardoSugerencia: 500
    readonly property int retardoSugerenciaLateral: 300  // a compact side bar's labels
    // The full-screen player.
    readonly property int duracionSubidaReproductor: 380
    readonly property int duracionEscalaPortada: 450
    readonly property int duracionCambioPortada: 350
    readonly property int duracionSeguirLetra: 900  // = bl::tema::duracionSeguirLetra
    readonly property int cicloFondoVivo: 24000
    readonly property int pasoFondoVivo: 50        // a step of the blurred background's motion
    readonly property int fundidoFondoVivo: 900
    readonly property real sigmaFondoVivo: 50
    // The start screen.
    readonly property int entradaIntro: 1700
    readonly property int vueltaIntro: 3000        // a turn of the record
    readonly property int derivaIntro: 8000        // the blobs drifting one way
    readonly property int fundidoEstadoIntro: 300
    readonly property int salidaIntro: 650
    // The listening summary's stories.
    readonly property int pasoHistoria: 50         // their clocks step, not every frame
    readonly property int cicloDerivaHistoria: 12000 // the background drifting there and back
    readonly property int entradaHistoria: 500     // items coming in: this…
    readonly property int entradaHistoriaPorElemento: 140 // …and this for each item
    readonly property int duracionRanuraHistoria: 450
    readonly property int duracionContadorResumen: 1800
    readonly property int duracionPortadaNumero1: 1200
    readonly property int duracionBarrasObras: 1400
    readonly property int tamanoBannerResumen: 19
    readonly property int tamanoPuestoResumen: 26
    readonly property color botonHistoriaPulsado: "#E0E0E0"

    // Curves.
    readonly property int curvaSalida: Easing.OutCubic
    readonly property int curvaEntradaSalida: Easing.InOutCubic
    // Material's emphasized decelerate curve, for pages that enter.
    readonly property var curvaEnfatizada: [0.05, 0.7, 0.1, 1.0, 1.0, 1.0]
    // Material's emphasized accelerate curve, for pages that leave.
    readonly property var curvaEnfatizadaSalida: [0.3, 0.0, 0.8, 0.15, 1.0, 1.0]

    // The community chat.
    readonly property color burbujaPropia: "#FF3D5A"      // own bubbles: a gradient from this…
    readonly property color burbujaPropiaFin: "#D9327A"   // …to this, left to right
    readonly property color burbujaAjena: "#181B26"
    readonly property color enlaceChat: "#4D7CFF"
    readonly property color horaPropia: "#B3FFFFFF"       // white at 70 %
    readonly property color bordeBarraEscribir: "#12FFFFFF" // white at 7 %
    readonly property color fondoEnDirecto: "#2622C55E"   // green at 15 %
    readonly property var coloresAutor: ["#FF8FA3", "#8FB3FF", "#C79BFF", "#7FE0B0", "#FFC66E"]
    readonly property int anchoBurbuja: 560
    readonly property real fraccionBurbuja: 0.72
    readonly property int radioBurbuja: 16
    readonly property int radioBurbujaPico: 4
    readonly property int tamanoTextoChat: 15
    readonly property real altoLineaChat: 1.35
    readonly property int duracionPulso: 1400
    // The live mark pulses this many times when the chat shows and when
    // new messages arrive, then rests (nothing redraws while idle).
    readonly property int pulsosEnDirecto: 3
}
