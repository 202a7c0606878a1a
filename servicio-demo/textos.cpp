/*
 * Holds fixed lists of names, phrases and lyric lines, each behind a function that builds its
 * vector on the first call and then hands out that same vector by const reference. Callers share
 * it, so they must copy an entry before changing it. The texts are UTF-8 with macrons, kanji and
 * emoji, so size() on an entry counts bytes, not letters: "Yūgure" has six letters and seven
 * bytes. Some lists hold halves of a title, and the spaces at their edges are part of the data.
 */
#include "textos.h"

namespace textos {

// Rows fill ObraBase by position: name, colour as #rrggbb, film flag, year. They run in ascending
// year, from 2014 to 2026 without 2015, and no year repeats; seven of the twelve are films. Code
// that takes a work by index gets a different one if a row is inserted in the middle, while
// appending leaves the existing indexes alone.
const std::vector<ObraBase> &obras()
{
    // A function-local static is set up once, even if several threads make the first call
    // together, and it is ready for static initializers in other files that call this function.
    static const std::vector<ObraBase> v = {
        {"Detective Orvel", "#1e4d9c", false, 2014},
        {"Detective Orvel: El faro de Sakuragawa", "#d94f3d", true, 2016},
        {"Orvel Zero: Los días de Yūgure", "#8b5cf6", false, 2017},
        {"Detective Orvel: Réquiem en Asakaze", "#0f766e", true, 2018},
        {"Kaitō Lumière", "#c026d3", false, 2019},
        {"Detective Orvel: La rosa de cristal de Minatoyama", "#e11d48", true, 2020},
        {"Academia Hoshizora", "#f59e0b", false, 2021},
        {"Detective Orvel: El tren de medianoche a Kirisame", "#334155", true, 2022},
        {"Orvel Gaiden: Noche de hanabi", "#ea580c", false, 2023},
        {"Detective Orvel: Tsukikage", "#4338ca", true, 2024},
        {"Detective Orvel: La melodía de Kazahana", "#0891b2", true, 2025},
        {"Detective Orvel: El laberinto de los espejos", "#16a34a", true, 2026},
    };
    return v;
}

// No name here also appears in cantantes(), personajes() or compositores(), so a name alone tells
// which list it came from. A name added to two lists would end that.
const std::vector<std::string> &grupos()
{
    static const std::vector<std::string> v = {"Sakura Drive", "Kaze no Michi", "Los Faroles de Shibuya",
        "Hoshikuzu Rocket", "Aozora Signal", "Neón Kiseki", "Tsubame Beat", "Brisa Eléctrica"};
    return v;
}

// Each entry is one credit, not necessarily one person: "Yuzu y Cielo" is a single entry and must
// not be split at the "y".
const std::vector<std::string> &cantantes()
{
    static const std::vector<std::string> v = {"Aoi Minase", "Rei Hoshino", "Luna Arcoíris",
        "Haruto Kisaragi", "Nanami Aozora", "Yuzu y Cielo", "Mariko Tsubaki", "Carmen Yukimura"};
    return v;
}

// Character and voice actor share one string. The actor is what stands between "(CV: " and the
// closing parenthesis, so "Orvel Kanzaki (CV: Ren Takamura)" yields "Ren Takamura". New entries
// need the same shape.
const std::vector<std::string> &personajes()
{
    static const std::vector<std::string> v = {"Orvel Kanzaki (CV: Ren Takamura)",
        "Hana Kisaki (CV: Mika Tsukishiro)", "Inspectora Saeki (CV: Yōko Amane)",
        "Lumière (CV: Daichi Morisawa)", "Kenta Ibuki (CV: Sho Nagase)",
        "Sayuri Mochizuki (CV: Aya Fujinami)"};
    return v;
}

// One name fills three of the five entries, so a uniform pick by index returns it three times in
// five and the other two once in five each. Removing the repeats would make it one in three for
// all. Code that wants one artist per name has to skip the duplicates.
const std::vector<std::string> &compositores()
{
    static const std::vector<std::string> v = {"Ilario Menvel", "Ilario Menvel", "Ilario Menvel",
        "Orquesta Filarmónica de Sakuragawa", "Kōhaku Strings"};
    return v;
}

// First half of a title, without a space at the end because the tituloFinal() entry brings its
// own: "Hikari" and " no Kakera" join into "Hikari no Kakera", the title recommended in
// mensajesChat().
const std::vector<std::string> &tituloInicio()
{
    static const std::vector<std::string> v = {"Hikari", "Yoru", "Kaze", "Hoshi", "Sora", "Yume", "Tsuki",
        "Ame", "Hana", "Kokoro", "Namida", "Ashita", "Kioku", "Nazo", "Kiseki", "Toki", "Umi", "Niji"};
    return v;
}

// The leading space is needed for the join. The 18 beginnings and 16 endings make 18 × 16 = 288
// different titles, fewer than the 300 songs Opciones asks for by default, so these two lists
// alone can't give every song its own.
const std::vector<std::string> &tituloFinal()
{
    static const std::vector<std::string> v = {" no Kakera", " wo Koete", " ni Todoke", " no Tobira",
        " Monogatari", " no Uta", " Kaidan", " wo Hashire", " no Mukō", " Signal", " Drive", " Melody",
        " Labyrinth", " Memories", " no Sakebi", " to Kimi"};
    return v;
}

// Here the space is at the end, the reverse of the Japanese pair, and each entry closes with a
// preposition that a lugares() entry can follow. Nine beginnings and ten places give 90 titles.
const std::vector<std::string> &tituloEs()
{
    static const std::vector<std::string> v = {"Bajo la lluvia de ", "Pistas en ", "Luces de ", "Camino a ",
        "Sombras sobre ", "Una noche en ", "El faro de ", "Ecos de ", "Cartas desde "};
    return v;
}

// Common nouns stay in lower case, with their article where they need one, because they land
// mid-title: "Luces de " and "la bahía" give "Luces de la bahía". A place starting with "el" would
// read wrongly after "de " or "a ", which Spanish contracts to "del" and "al".
const std::vector<std::string> &lugares()
{
    static const std::vector<std::string> v = {"Sakuragawa", "Minatoyama", "Kirisame", "Asakaze", "Hoshizora",
        "Kazahana", "Yūgure", "la bahía", "la ciudad dormida", "medianoche"};
    return v;
}

// Complete titles that also work with a variantesOst() suffix: "Pistas" and " II" give "Pistas
// II".
const std::vector<std::string> &pistasOst()
{
    static const std::vector<std::string> v = {"Tema de Orvel", "Investigación", "La deducción",
        "Persecución en Minatoyama", "Pistas", "Tensión", "Resolución", "El culpable", "Calma tras el caso",
        "Misterio", "Amanecer en la agencia", "Interrogatorio", "Huida por los tejados", "Lluvia y recuerdos",
        "Evidencia final", "Tarde en el café Kōhaku", "La escena del crimen", "Un hilo rojo", "Coartada",
        "Reencuentro"};
    return v;
}

// The suffixes bring their own leading space. Their order isn't a numbering: " II" is at index 4
// and " III" at index 7, so an index can't be used as a part number.
const std::vector<std::string> &variantesOst()
{
    static const std::vector<std::string> v = {
        "", "", "", " (Versión orquestal)", " II", " (Piano)", " (Cuerdas)", " III"};
    return v;
}

// Each row is one line of lyrics in Japanese, romaji, Spanish and English, in the order of Verso's
// fields. All four are plain character pointers, so swapped columns would still compile and only
// show up as text in the wrong language. Keeping the four in one row is what holds the
// translations in step.
const std::vector<Verso> &versos()
{
    static const std::vector<Verso> v = {
        {"夜明けの空へ", "yoake no sora e", "hacia el cielo del amanecer", "toward the dawn sky"},
        {"君の声が聞こえる", "kimi no koe ga kikoeru", "oigo tu voz", "I can hear your voice"},
        {"答えは霧の向こう", "kotae wa kiri no mukō", "la respuesta está tras la niebla",
            "the answer lies beyond the fog"},
        {"涙を光に変えて", "namida wo hikari ni kaete", "convierte las lágrimas en luz",
            "turn the tears into light"},
        {"忘れない約束", "wasurenai yakusoku", "una promesa que no olvido", "a promise I won't forget"},
        {"風が街を駆ける", "kaze ga machi wo kakeru", "el viento recorre la ciudad",
            "the wind runs through the city"},
        {"星の地図を広げて", "hoshi no chizu wo hirogete", "despliega el mapa de estrellas",
            "unfold the map of stars"},
        {"手を伸ばせば届く", "te wo nobaseba todoku", "si extiendo la mano, llego",
            "if I reach out, I can touch it"},
        {"明日を探しに行こう", "ashita wo sagashi ni ikō", "vamos a buscar el mañana",
            "let's go find tomorrow"},
        {"雨上がりの道で", "ameagari no michi de", "en el camino tras la lluvia",
            "on the road after the rain"},
        {"胸の鼓動が響く", "mune no kodō ga hibiku", "resuena el latido de mi pecho",
            "the beat of my heart echoes"},
        {"秘密の扉を開けて", "himitsu no tobira wo akete", "abre la puerta secreta", "open the secret door"},
        {"遠い灯台の光", "tōi tōdai no hikari", "la luz del faro lejano",
            "the light of the distant lighthouse"},
        {"一人じゃないよ", "hitori ja nai yo", "no estás solo", "you are not alone"},
        {"月明かりに誓う", "tsukiakari ni chikau", "lo juro bajo la luz de la luna",
            "I swear by the moonlight"},
        {"止まらない時計", "tomaranai tokei", "un reloj que no se detiene", "a clock that never stops"},
        {"桜が舞う季節", "sakura ga mau kisetsu", "la estación en que bailan los cerezos",
            "the season when cherry blossoms dance"},
        {"走り出せ今すぐ", "hashiridase ima sugu", "echa a correr ahora mismo", "start running right now"},
        {"心に火をともして", "kokoro ni hi wo tomoshite", "enciende un fuego en tu corazón",
            "light a fire in your heart"},
        {"足跡をたどって", "ashiato wo tadotte", "siguiendo las huellas", "following the footprints"},
        {"記憶のかけら", "kioku no kakera", "fragmentos de memoria", "fragments of memory"},
        {"さよならは言わない", "sayonara wa iwanai", "no diré adiós", "I won't say goodbye"},
        {"夢の続きへ", "yume no tsuzuki e", "hacia el resto del sueño", "on to the rest of the dream"},
        {"波の音を聞いて", "nami no oto wo kiite", "escucha el sonido de las olas",
            "listen to the sound of the waves"},
        {"笑顔を守りたい", "egao wo mamoritai", "quiero proteger tu sonrisa", "I want to protect your smile"},
        {"夜空に花火", "yozora ni hanabi", "fuegos artificiales en el cielo", "fireworks in the night sky"},
        {"答えを見つけるまで", "kotae wo mitsukeru made", "hasta encontrar la respuesta",
            "until I find the answer"},
        {"光の中へ", "hikari no naka e", "hacia la luz", "into the light"},
    };
    return v;
}

// Rows give username, display name and bio. The usernames are unique, in lower case without spaces
// or accents, while display names are free text. Three of them, hoshi_fan, orvel_lover and
// sakurako92, are mentioned with "@" in mensajesChat(), so renaming one here means changing the
// message too.
const std::vector<UsuarioBase> &usuarios()
{
    static const std::vector<UsuarioBase> v = {
        {"hoshi_fan", "Hoshi", "Escucho los openings en bucle desde 2014."},
        {"orvel_lover", "Marta · Orvel Lover", "Teorías, capturas y demasiadas playlists."},
        {"sakurako92", "Sakurako", "Cantante aficionada. Ending > opening."},
        {"kenji_dj", "Kenji DJ", "Mezclo bandas sonoras los viernes."},
        {"luz_de_faro", "Luz", ""},
        {"taro_detective", "Tarō", "Resolví el caso del faro antes que Orvel (no)."},
        {"aki_melodia", "Aki", "Piano y violín. Ilario Menvel es mi héroe."},
        {"nube_kirisame", "Nube", "Kirisame forever."},
        {"pablo_ost", "Pablo", "Solo bandas sonoras, gracias."},
        {"yumi_chan", "Yumi", "Character songs de Hana, todas."},
        {"dani_anime", "Dani", ""},
        {"rin_lumiere", "Rin", "Equipo Kaitō Lumière."},
        {"carla_hanabi", "Carla", "Festivales, hanabi y endings tristes."},
        {"mateo_zero", "Mateo", "Orvel Zero es la mejor serie y lo sabéis."},
        {"sora_azul", "Sora", "Playlists para estudiar."},
        {"emi_karaoke", "Emi", "Karaoke los sábados, romaji en mano."},
    };
    return v;
}

// Emoji such as the one in the first entry take four bytes in UTF-8 and two units in a QString, so
// cutting a comment at a fixed length can split one.
const std::vector<std::string> &comentarios()
{
    static const std::vector<std::string> v = {"Me pone los pelos de punta cada vez 😭",
        "El mejor opening de toda la saga, no hay discusión.", "Esta canción me acompañó todo el verano.",
        "El minuto del puente es una obra de arte.", "La escena del faro con esta música... sin palabras.",
        "¿Alguien sabe si hay versión completa?", "Ilario Menvel nunca falla.",
        "La escucho para estudiar, funciona.", "Ending infravalorado, merece más escuchas.",
        "Volví a ver la película solo por este tema.", "La letra en romaji ayuda mucho para el karaoke.",
        "Qué nostalgia, 10/10.", "Se me quedó en la cabeza toda la semana.", "El violín del final 💙"};
    return v;
}

// Six replies against fourteen comments: the two lists aren't paired by index, and a reply may
// follow a comment it doesn't quite answer.
const std::vector<std::string> &respuestas()
{
    static const std::vector<std::string> v = {"¡Totalmente de acuerdo!", "Sí, está en el álbum de temas.",
        "Yo también lloré ahí.", "Pues a mí me gusta más el ending.", "Jajaja, igual.",
        "La versión de piano también es preciosa."};
    return v;
}

// The samples include plain text, mentions, emoji and a link, so a chat that shows one of each
// covers those cases. Dropping the only entry with a link would lose that one.
const std::vector<std::string> &mensajesChat()
{
    static const std::vector<std::string> v = {"¡Buenas a todos! ¿Qué estáis escuchando hoy?",
        "Acabo de descubrir la banda sonora de Tsukikage, qué maravilla.",
        "@hoshi_fan ¿has subido ya la playlist de openings?", "Recomendación del día: Hikari no Kakera 🎶",
        "¿Alguien más esperando la película nueva?", "El ranking de esta semana está muy reñido.",
        "Hoy toca maratón de endings tristes.", "@orvel_lover tu playlist de lluvia es perfecta para hoy",
        "Os dejo mi teoría: https://ejemplo.test/teoria-faro", "Buenas noches, comunidad 💙",
        "¿Cuál es vuestro opening favorito de Orvel Zero?", "La de Kaitō Lumière es un temazo.",
        "Escuchando el tema de Orvel en bucle otra vez.",
        "@sakurako92 ¡qué bien cantaste ayer en el karaoke!",
        "Mañana hay estreno de capítulo, ¡no os lo perdáis!"};
    return v;
}

// Twenty different titles. A run that asks for more playlists than that can't name them all
// differently from this list alone.
const std::vector<std::string> &titulosPlaylist()
{
    static const std::vector<std::string> v = {"Openings para empezar el día", "Endings para llorar",
        "Bandas sonoras para estudiar", "Lo mejor de Ilario Menvel", "Karaoke en romaji",
        "Noche de lluvia en Kirisame", "Persecuciones y tensión", "Character songs de Hana",
        "Viaje en tren de medianoche", "Verano en Hoshizora", "Piano para concentrarse", "Clásicos de 2014",
        "Kaitō Lumière: temas", "Para correr", "Tardes en el café Kōhaku", "Mi top de siempre",
        "Himnos de la saga", "Temas de las películas", "Calma tras el caso", "Descubrimientos"};
    return v;
}

// Has six entries, not twenty, so an index meant for titulosPlaylist() must be reduced to this
// list's own size: 19 % 6 = 1 gives the second text.
const std::vector<std::string> &descripcionesPlaylist()
{
    static const std::vector<std::string> v = {"", "Hecha con cariño para la comunidad.",
        "Actualizada cada semana.", "Sin saltarse ninguna.", "Para escuchar con cascos.",
        "Sugerencias en los comentarios."};
    return v;
}

} // namespace textos
