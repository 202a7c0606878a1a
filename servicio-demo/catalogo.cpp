/*
 * Builds a whole made-up music catalogue in memory from one seed and answers lookups on it. The
 * constructor runs generar, which lays down works and artists first, since each song then picks
 * one of both and may open or join an album. An id is its item's position in its vector plus one,
 * and the lookups, the album links and the most-played update rest on that, so nothing may be
 * removed or reordered. One generator feeds the catalogue, so a changed draw alters what follows
 * it.
 */
#include "catalogo.h"

#include "aleatorio.h"
#include "textos.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <unordered_map>

namespace {

constexpr int ultimoAnio = 2026;
constexpr std::size_t cancionesPorAlbum = 24;

std::string hex(const QColor &c)
{
    return c.name().toStdString();
}

// A colour near the work's own, so one work's albums look related.
std::string variarColor(Aleatorio &r, const std::string &base)
{
    QColor c(QString::fromStdString(base));
    // Adding 360 before the remainder keeps the hue from going negative: 10 - 40 becomes 330.
    int h = (c.hsvHue() + r.entero(-40, 40) + 360) % 360;
    // The lower bounds on saturation and value keep covers from turning out grey or nearly black.
    int s = std::clamp(c.hsvSaturation() + r.entero(-30, 40), 90, 255);
    int v = std::clamp(c.value() + r.entero(-30, 60), 110, 240);
    return hex(QColor::fromHsv(h, s, v));
}

std::string tipoAlAzar(Aleatorio &r)
{
    // One draw against running totals: 20% openings, 20% endings, 38% ost, 13% character songs and
    // the remaining 9% special themes.
    double x = r.real();
    if (x < 0.20)
        return "opening";
    if (x < 0.40)
        return "ending";
    if (x < 0.78)
        return "ost";
    if (x < 0.91)
        return "character_song";
    return "special_theme";
}

std::string tituloCancion(Aleatorio &r, const std::string &tipo)
{
    if (tipo == "ost")
        return r.elegir(textos::pistasOst()) + r.elegir(textos::variantesOst());
    if (tipo != "special_theme" && r.moneda(0.25))
        return r.elegir(textos::tituloEs()) + r.elegir(textos::lugares());
    return r.elegir(textos::tituloInicio()) + r.elegir(textos::tituloFinal());
}

int duracionDe(Aleatorio &r, const std::string &tipo)
{
    // Openings and endings come either as a short cut of about a minute and a half (40%) or at
    // full length.
    if (tipo == "opening" || tipo == "ending")
        return r.moneda(0.4) ? r.entero(85, 95) : r.entero(200, 280);
    if (tipo == "ost")
        return r.moneda(0.15) ? r.entero(20, 45) : r.entero(60, 200);
    if (tipo == "character_song")
        return r.entero(180, 270);
    return r.entero(120, 300);
}

// Returns language flags joined in one byte, 0 for none. An "ost" returns before any draw is made.
std::uint8_t idiomasDe(Aleatorio &r, const std::string &tipo)
{
    if (tipo == "ost")
        return 0;
    double x = r.real();
    if (tipo == "special_theme")
        return x < 0.6 ? std::uint8_t(Ja | Romaji | En) : 0;
    // 85% get Ja, Romaji and Es, with En added to 40% of those; the next 10% get Es alone and the
    // rest none.
    if (x < 0.85)
        return std::uint8_t(Ja | Romaji | Es | (r.moneda(0.4) ? En : 0));
    if (x < 0.95)
        return Es;
    return 0;
}

std::string categoriaAlbum(const std::string &tipo)
{
    if (tipo == "ost")
        return "Original Soundtrack";
    if (tipo == "character_song")
        return "Character Songs";
    if (tipo == "special_theme")
        return "Special Themes";
    return "Theme Songs Collection";
}

} // namespace

// Folds text for comparison: decomposing splits an accented letter into letter and mark, and the
// mark is dropped, so "Canción" becomes "cancion" and "ñ" becomes "n".
std::string plegar(const std::string &texto)
{
    QString s = QString::fromStdString(texto).normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        r.append(c.toLower());
    }
    return r.toStdString();
}

Catalogo::Catalogo(std::uint64_t semilla, int canciones) : _semilla(semilla)
{
    generar(std::max(canciones, 0));
}

void Catalogo::generar(int total)
{
    Aleatorio r(semillaDe(_semilla, 1));

    for (const auto &b : textos::obras()) {
        Obra o;
        o.id = int(_obras.size()) + 1;
        o.nombre = b.nombre;
        o.color = b.color;
        o.pelicula = b.pelicula;
        o.anio = b.anio;
        _obras.push_back(o);
    }

    std::map<std::string, std::vector<int>> artistasPorTipo;
    auto anadirArtistas = [&](const std::string &tipo, const std::vector<std::string> &nombres) {
        for (const auto &n : nombres) {
            // A name found in several lists stays one artist with one id, but is listed under each
            // of those types.
            auto existe = std::find_if(
                _artistas.begin(), _artistas.end(), [&](const Artista &a) { return a.nombre == n; });
            int id;
            if (existe == _artistas.end()) {
                Artista a;
                a.id = int(_artistas.size()) + 1;
                a.nombre = n;
                _artistas.push_back(a);
                id = a.id;
            } else {
                id = existe->id;
            }
            artistasPorTipo[tipo].push_back(id);
        }
    };
    anadirArtistas("opening", textos::grupos());
    anadirArtistas("ending", textos::cantantes());
    anadirArtistas("character_song", textos::personajes());
    anadirArtistas("ost", textos::compositores());
    anadirArtistas("special_theme", {"Ilario Menvel", "Luna Arcoíris", "Neón Kiseki", "Aoi Minase"});

    // The first series carries most songs, as a long-running show does.
    std::vector<double> peso;
    // Relative weights, not percentages: 6 for the first work, 1 for a film and 2 for any other.
    for (const auto &o : _obras)
        peso.push_back(o.id == 1 ? 6.0 : (o.pelicula ? 1.0 : 2.0));
    double sumaPeso = 0;
    for (double p : peso)
        sumaPeso += p;

    std::map<std::pair<int, std::string>, int> albumAbierto; // (work, category) -> album index
    std::map<std::pair<int, std::string>, int> volumenes;
    const std::vector<std::string> tiposEnOrden = {
        "opening", "ending", "ost", "character_song", "special_theme"};

    _canciones.reserve(std::size_t(total));
    for (int i = 0; i < total; ++i) {
        Cancion c;
        c.id = i + 1;
        // Depends only on the catalogue seed and the id, so a song keeps its own seed whatever was
        // drawn before it.
        c.semilla = semillaDe(_semilla, std::uint64_t(c.id) + 1000);

        double x = r.real() * sumaPeso;
        int oi = 0;
        // Walks the weights until x falls inside one: with 6, 2, 1 and x = 7, it takes off 6 and
        // stops at the second work. The bound makes the last work catch any rounding.
        while (oi + 1 < int(peso.size()) && x >= peso[std::size_t(oi)]) {
            x -= peso[std::size_t(oi)];
            ++oi;
        }
        // Every catalogue, however small, holds all five types and several works.
        if (i < int(tiposEnOrden.size()))
            oi = i % int(_obras.size());
        Obra &obra = _obras[std::size_t(oi)];
        c.obraId = obra.id;
        c.tipo = i < int(tiposEnOrden.size()) ? tiposEnOrden[std::size_t(i)] : tipoAlAzar(r);
        c.titulo = tituloCancion(r, c.tipo);
        c.artistaId = r.elegir(artistasPorTipo[c.tipo]);
        // A film's songs share its year; a series spreads them over up to three later years,
        // capped at ultimoAnio.
        c.anio = obra.pelicula ? obra.anio : std::min(ultimoAnio, obra.anio + r.entero(0, 3));
        if (c.tipo == "opening" || c.tipo == "ending") {
            // Starts at episode 1, 13, 25 or 37, the first of a block of twelve.
            int desde = r.entero(0, 3) * 12 + 1;
            if (obra.pelicula)
                c.episodioTexto.clear();
            else if (r.moneda(0.5))
                c.episodioTexto = std::to_string(desde) + "–" + std::to_string(desde + r.entero(10, 24));
            else
                c.episodioNumero = desde;
        } else if (c.tipo == "character_song" && !obra.pelicula && r.moneda(0.4)) {
            c.episodioNumero = r.entero(1, 48);
        }
        c.duracion = duracionDe(r, c.tipo);
        c.idiomas = idiomasDe(r, c.tipo);

        // Popularity spans three orders of magnitude; a few songs are hits.
        c.escuchasBase = std::int64_t(120.0 * std::exp(r.real() * 8.2));
        c.semanaBase = std::int64_t(double(c.escuchasBase) * (0.002 + r.real() * 0.03));
        c.favoritasBase = int(double(c.escuchasBase) * (0.01 + r.real() * 0.04));
        c.notasBase = r.entero(0, 40);
        // A sum, not an average: the count times a mean between 5.8 and 9.7, so no ratings give 0.
        c.sumaNotasBase = int(std::lround(c.notasBase * (5.8 + r.real() * 3.9)));

        // The other 15% belong to no album and get a colour of their own.
        if (r.moneda(0.85)) {
            std::string cat = categoriaAlbum(c.tipo);
            auto clave = std::make_pair(obra.id, cat);
            auto it = albumAbierto.find(clave);
            // Each work and category has one open album; when it holds 24 songs a new volume
            // replaces it, titled with its number from 2 on.
            if (it == albumAbierto.end()
                || _albumes[std::size_t(it->second)].canciones.size() >= cancionesPorAlbum) {
                Album a;
                a.id = int(_albumes.size()) + 1;
                int vol = ++volumenes[clave];
                a.titulo = obra.nombre + " " + cat + (vol > 1 ? " " + std::to_string(vol) : "");
                a.obraId = obra.id;
                a.anio = c.anio;
                a.color = variarColor(r, obra.color);
                a.descripcion = cat == "Original Soundtrack"
                    ? "La música de " + obra.nombre + ", compuesta por Ilario Menvel."
                    : "Temas de " + obra.nombre + ", reunidos en un solo disco.";
                _albumes.push_back(a);
                // Stores an index because a later push_back can move the albums and would leave a
                // pointer dangling.
                albumAbierto[clave] = int(_albumes.size()) - 1;
                it = albumAbierto.find(clave);
            }
            Album &a = _albumes[std::size_t(it->second)];
            c.albumId = a.id;
            c.color = a.color;
            a.canciones.push_back(c.id);
        } else {
            c.color = variarColor(r, obra.color);
        }

        Artista &artista = _artistas[std::size_t(c.artistaId - 1)];
        ++artista.canciones;
        // 0 means no song yet. On a tie the earlier song stays, and the current one is not in
        // _canciones yet, so only earlier ids are looked up.
        if (artista.masEscuchada == 0
            || _canciones[std::size_t(artista.masEscuchada - 1)].escuchasBase < c.escuchasBase)
            artista.masEscuchada = c.id;
        ++obra.canciones;
        // Folded once here from title, artist and work, before c is moved away.
        c.clave = plegar(c.titulo + " " + artista.nombre + " " + obra.nombre);
        _canciones.push_back(std::move(c));
    }
}

const Cancion *Catalogo::cancion(int id) const
{
    // Ids outside 1 to the size give null, so callers must check.
    return id >= 1 && id <= int(_canciones.size()) ? &_canciones[std::size_t(id - 1)] : nullptr;
}

const Album *Catalogo::album(int id) const
{
    return id >= 1 && id <= int(_albumes.size()) ? &_albumes[std::size_t(id - 1)] : nullptr;
}

const Obra *Catalogo::obra(int id) const
{
    return id >= 1 && id <= int(_obras.size()) ? &_obras[std::size_t(id - 1)] : nullptr;
}

const Artista *Catalogo::artista(int id) const
{
    return id >= 1 && id <= int(_artistas.size()) ? &_artistas[std::size_t(id - 1)] : nullptr;
}

const Artista *Catalogo::artistaPorNombre(const std::string &nombre) const
{
    for (const auto &a : _artistas) {
        if (a.nombre == nombre)
            return &a;
    }
    // Only when no name matches exactly is the folded form tried, so an exact match wins over one
    // that differs in accents or case.
    std::string p = plegar(nombre);
    for (const auto &a : _artistas) {
        if (plegar(a.nombre) == p)
            return &a;
    }
    return nullptr;
}

// Puts markup before each song title, album title and artist name, two of the five prefixes
// pointing at the canary. Song keys are left as they were, while artistaPorNombre from then on
// matches the changed names. A second call would stack another prefix.
void Catalogo::contaminar(const std::string &canario)
{
    const std::string trampas[] = {
        "<b>Negrita</b> ",
        "<img src=\"" + canario + "/img/titulo.png\" width=\"900\" height=\"900\">",
        "<font color=\"red\" size=\"7\">ROJO</font> ",
        "<a href=\"" + canario + "/enlace\">enlace</a> &amp; ",
        "<h1>Grande</h1>&lt;",
    };
    constexpr std::size_t n = std::size(trampas);
    for (std::size_t i = 0; i < _canciones.size(); ++i)
        _canciones[i].titulo = trampas[i % n] + _canciones[i].titulo;
    // The shifted start gives the first song, album and artist three different prefixes.
    for (std::size_t i = 0; i < _albumes.size(); ++i)
        _albumes[i].titulo = trampas[(i + 1) % n] + _albumes[i].titulo;
    for (std::size_t i = 0; i < _artistas.size(); ++i)
        _artistas[i].nombre = trampas[(i + 2) % n] + _artistas[i].nombre;
}
