/*
 * Builds a song's lyrics by picking verses from a fixed bank with a generator seeded from the
 * song. The picks are made once, as indices, and each language then renders those same indices,
 * which keeps the translations line by line parallel. A song with no languages gets an empty list.
 */
#include "letras.h"

#include "aleatorio.h"
#include "textos.h"

namespace {

const char *verso(const textos::Verso &v, Idioma idioma)
{
    switch (idioma) {
    case Ja:
        return v.ja;
    case Romaji:
        return v.romaji;
    case Es:
        return v.es;
    case En:
        return v.en;
    }
    return v.es;
}

// Changes ASCII letters only, so a line starting with an accented letter or "¿" stays as it is.
std::string capitalizar(std::string s, Idioma idioma)
{
    if (idioma != Ja && !s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = char(s[0] - 'a' + 'A');
    return s;
}

} // namespace

std::vector<std::pair<std::string, std::string>> letrasDe(const Cancion &c)
{
    std::vector<std::pair<std::string, std::string>> r;
    if (c.idiomas == 0)
        return r;

    // Which lines make each block; the chorus comes back three times.
    Aleatorio a(semillaDe(c.semilla, 7));
    const auto &banco = textos::versos();
    auto bloque = [&](int n) {
        std::vector<std::size_t> v;
        for (int i = 0; i < n; ++i)
            v.push_back(std::size_t(a.siguiente() % banco.size()));
        return v;
    };
    // The order of these four draws fixes the lyrics of a seed. The same verse may be picked
    // twice.
    const auto estrofa1 = bloque(4), estribillo = bloque(4), estrofa2 = bloque(4), puente = bloque(2);
    // Pointers let the chorus repeat without copies: six blocks, 22 lines.
    const std::vector<const std::vector<std::size_t> *> forma = {
        &estrofa1, &estribillo, &estrofa2, &estribillo, &puente, &estribillo};

    const std::pair<Idioma, const char *> idiomas[] = {
        {Ja, "ja"}, {Romaji, "romaji"}, {Es, "es"}, {En, "en"}};
    for (const auto &[idioma, codigo] : idiomas) {
        // idiomas is a bit mask with one bit per language.
        if (!(c.idiomas & idioma))
            continue;
        std::string texto;
        for (std::size_t b = 0; b < forma.size(); ++b) {
            if (b > 0)
                texto += "\n\n";
            for (std::size_t l = 0; l < forma[b]->size(); ++l) {
                if (l > 0)
                    texto += "\n";
                texto += capitalizar(verso(banco[(*forma[b])[l]], idioma), idioma);
            }
        }
        r.emplace_back(codigo, texto);
    }
    return r;
}
