/*
 * Builds the detail of a song from one JSON object, which goes whole to Song::fromJson and then to
 * the readers of the extra fields.
 */
#include "song_detail.h"

#include "reglas_json.h"

using namespace bl::reglas;

SongDetail SongDetail::fromJson(const nlohmann::json &o)
{
    SongDetail d;
    d._song = Song::fromJson(o);
    d._album = textoOpcional(o, "album");
    d._rating = real(o, "rating").value_or(0.0);
    d._ratingCount = cuenta(o, "ratingCount");
    d._myRating = enteroOpcional(o, "myRating");
    if (const Json *letras = objetoOpcional(o, "lyrics")) {
        // This list, not the order of the JSON keys, fixes the order of the lyrics. A blank text
        // is skipped: {"en": "La", "es": " "} leaves one entry, en.
        for (const char *idioma : {"ja", "romaji", "es", "en"}) {
            const Json *t = campo(*letras, idioma);
            if (!t || !t->is_string())
                continue;
            const QString texto = aTexto(t->get_ref<const std::string &>());
            if (!texto.trimmed().isEmpty())
                d._lyrics.append(Letra(QString::fromLatin1(idioma), texto));
        }
    }
    return d;
}
