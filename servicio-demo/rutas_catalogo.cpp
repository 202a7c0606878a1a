// Catalogue: home feed, song lists with paging, song pages, related songs,
// albums, search and rankings. None of these needs an account; a signed-in
// caller gets a personal home feed and their own rating.
#include "aleatorio.h"
#include "formas.h"
#include "letras.h"
#include "rutas.h"
#include "servicio.h"

#include <algorithm>
#include <set>

namespace {

// Begins with /api/, so the 404 and 405 answers that Enrutador::despachar writes by itself for
// these paths take the JSON form.
const QString api = QStringLiteral("/api/v1/");

const std::set<std::string> &tiposValidos()
{
    static const std::set<std::string> v = {"opening", "ending", "ost", "character_song", "special_theme"};
    return v;
}

// A whole number from the query: absent gives the default; anything that is
// not a number in range is an error of the caller.
std::optional<int> entero(
    const Peticion &p, const QString &nombre, int defecto, int minimo, int maximo, bool &mal)
{
    // An empty value counts as absent, so "?page=" gives the default. The default is returned
    // before the range check and may lie outside it, which canciones uses for its work filter.
    const auto v = p.parametro(nombre);
    if (!v || v->isEmpty())
        return defecto;
    bool ok = false;
    int n = v->toInt(&ok);
    // toInt also fails on a number that overflows an int. mal is set here and never cleared, so a
    // caller can pass one flag through several calls and test it once; nullopt is returned only
    // together with mal.
    if (!ok || n < minimo || n > maximo) {
        mal = true;
        return std::nullopt;
    }
    return n;
}

std::vector<int> masEscuchadas(const Servicio &s, const std::string &tipo, std::size_t n)
{
    std::vector<const Cancion *> v;
    for (const auto &c : s.catalogo.canciones()) {
        if (tipo.empty() || c.tipo == tipo)
            v.push_back(&c);
    }
    // The middle iterator of partial_sort must not pass the end: with n = 12 and 5 songs of the
    // type, n becomes 5 and those 5 are sorted.
    n = std::min(n, v.size());
    std::partial_sort(v.begin(), v.begin() + long(n), v.end(),
        [&](const Cancion *a, const Cancion *b) { return s.estado.escuchas(*a) > s.estado.escuchas(*b); });
    std::vector<int> ids;
    for (std::size_t i = 0; i < n; ++i)
        ids.push_back(v[i]->id);
    return ids;
}

// Songs of the day for a listener: a different pick each day, never one
// they have heard (when they are signed in).
std::vector<int> paraTi(const Servicio &s, std::optional<int> yo, std::size_t n)
{
    std::set<int> oidas;
    if (yo) {
        if (const Usuario *u = s.estado.usuario(*yo)) {
            for (const auto &e : u->escuchas)
                oidas.insert(e.cancion);
        }
    }
    // Whole days since the clock's zero, so the pick changes when ahora() passes a multiple of
    // 86400: 172800 to 259199 all give 2.
    const std::uint64_t diaActual = std::uint64_t(Servicio::ahora() / 86400);
    std::vector<std::pair<std::uint64_t, int>> v;
    for (const auto &c : s.catalogo.canciones()) {
        // The sort key takes just the day, the listener's id and the song's seed as input, not the
        // moment of the request. Signed-out callers share id 0. Listener 3 on day 20000 passes
        // 20000 + 3 * 7919 = 43757.
        if (!oidas.count(c.id))
            v.emplace_back(semillaDe(diaActual + std::uint64_t(yo.value_or(0)) * 7919, c.semilla), c.id);
    }
    n = std::min(n, v.size());
    std::partial_sort(v.begin(), v.begin() + long(n), v.end());
    std::vector<int> ids;
    for (std::size_t i = 0; i < n; ++i)
        ids.push_back(v[i].second);
    return ids;
}

// Walks from the last play back, so a song heard more than once keeps the place of its latest
// play. Plays of 5, 7, 5, 9 with n = 3 give 9, 5, 7.
std::vector<int> recientesDe(const Usuario &u, std::size_t n)
{
    std::vector<int> ids;
    for (auto it = u.escuchas.rbegin(); it != u.escuchas.rend() && ids.size() < n; ++it) {
        if (std::find(ids.begin(), ids.end(), it->cancion) == ids.end())
            ids.push_back(it->cancion);
    }
    return ids;
}

std::vector<int> novedades(const Servicio &s, std::size_t n)
{
    std::vector<const Cancion *> v;
    for (const auto &c : s.catalogo.canciones())
        v.push_back(&c);
    n = std::min(n, v.size());
    std::partial_sort(v.begin(), v.begin() + long(n), v.end(), [](const Cancion *a, const Cancion *b) {
        return a->anio != b->anio ? a->anio > b->anio : a->id > b->id;
    });
    std::vector<int> ids;
    for (std::size_t i = 0; i < n; ++i)
        ids.push_back(v[i]->id);
    return ids;
}

Json seccion(const Servicio &s, const char *id, const std::string &titulo, const std::vector<int> &ids)
{
    return Json {{"id", id}, {"title", titulo}, {"songs", formas::canciones(s, ids)}};
}

Respuesta home(Servicio &s, const Peticion &p)
{
    Json j = okJson();
    // Called on the spot, so semana holds a pointer, not a function. The strict comparison keeps
    // the first of several tied songs, and an empty catalogue leaves it null, sent as JSON null.
    const auto semana = [&]() {
        const Cancion *mejor = nullptr;
        for (const auto &c : s.catalogo.canciones()) {
            if (!mejor || s.estado.escuchasSemana(c) > s.estado.escuchasSemana(*mejor))
                mejor = &c;
        }
        return mejor;
    }();
    j["songOfWeek"] = semana ? formas::cancion(s, *semana) : Json(nullptr);

    Json secciones = Json::array();
    secciones.push_back(seccion(s, "forYou", p.usuario ? "Para ti" : "Descubre", paraTi(s, p.usuario, 12)));
    // Both branches use the id "recent": a listener with no plays yet, like a signed-out caller,
    // gets the newest songs there instead of an empty row.
    const Usuario *u = p.usuario ? s.estado.usuario(*p.usuario) : nullptr;
    if (u && !u->escuchas.empty())
        secciones.push_back(seccion(s, "recent", "Escuchado recientemente", recientesDe(*u, 12)));
    else
        secciones.push_back(seccion(s, "recent", "Recién llegadas", novedades(s, 12)));
    secciones.push_back(seccion(s, "opening", "Openings que arrasan", masEscuchadas(s, "opening", 12)));
    secciones.push_back(seccion(s, "ending", "Endings para recordar", masEscuchadas(s, "ending", 12)));
    secciones.push_back(seccion(s, "ost", "Bandas sonoras", masEscuchadas(s, "ost", 12)));
    j["sections"] = secciones;

    std::vector<const Playlist *> comunidad;
    for (const auto &[id, pl] : s.estado.playlists) {
        if (pl.publica && !pl.canciones.empty())
            comunidad.push_back(&pl);
    }
    // Followers are a base number plus the accounts that follow: a base of 30 with 5 followers
    // ranks as 35.
    std::sort(comunidad.begin(), comunidad.end(), [](const Playlist *a, const Playlist *b) {
        return a->seguidoresBase + a->seguidores.size() > b->seguidoresBase + b->seguidores.size();
    });
    Json playlists = Json::array();
    for (std::size_t i = 0; i < comunidad.size() && i < 10; ++i)
        playlists.push_back(formas::playlist(s, *comunidad[i], p.usuario));
    j["playlists"] = playlists;

    std::vector<const Album *> albumes;
    for (const auto &a : s.catalogo.albumes())
        albumes.push_back(&a);
    std::stable_sort(
        albumes.begin(), albumes.end(), [](const Album *a, const Album *b) { return a->anio > b->anio; });
    Json alb = Json::array();
    for (std::size_t i = 0; i < albumes.size() && i < 12; ++i)
        alb.push_back(formas::album(s, *albumes[i]));
    j["albums"] = alb;

    Json obras = Json::array();
    for (const auto &o : s.catalogo.obras()) {
        if (o.canciones > 0)
            obras.push_back(formas::obra(s, o));
    }
    j["works"] = obras;
    return respuestaJson(j);
}

// Filters the catalogue by type, work and artist together, then sorts just as far as the requested
// page needs. total counts the matches before paging, so a page past the end has an empty list but
// the real total.
Respuesta canciones(Servicio &s, const Peticion &p)
{
    bool mal = false;
    const auto pagina = entero(p, QStringLiteral("page"), 1, 1, 1000000, mal);
    const auto limite = entero(p, QStringLiteral("limit"), 50, 1, 500, mal);
    // 0 means no work filter. It lies below the minimum of 1, so a caller cannot send it: "work=0"
    // is answered with 422.
    const auto obra = entero(p, QStringLiteral("work"), 0, 1, 1000000, mal);
    // Past this check the three optionals hold values, which the dereferences below rely on.
    if (mal)
        return respuestaError(422, "Parámetros de paginación no válidos.");
    const std::string tipo = p.parametro(QStringLiteral("type")).value_or(QString()).toStdString();
    const std::string orden =
        p.parametro(QStringLiteral("order")).value_or(QStringLiteral("plays")).toStdString();
    if (orden != "plays" && orden != "recent")
        return respuestaError(422, "Orden desconocido: usa «plays» o «recent».");
    const auto nombreArtista = p.parametro(QStringLiteral("artist"));
    const Artista *artista = nullptr;
    if (nombreArtista && !nombreArtista->isEmpty()) {
        artista = s.catalogo.artistaPorNombre(nombreArtista->toStdString());
        // An unknown name must answer here: going on with a null artista would mean no artist
        // filter and list songs by anyone.
        if (!artista) {
            Json j = okJson();
            j["songs"] = Json::array();
            j["total"] = 0;
            return respuestaJson(j);
        }
    }

    std::vector<const Cancion *> v;
    for (const auto &c : s.catalogo.canciones()) {
        if ((tipo.empty() || c.tipo == tipo) && (*obra == 0 || c.obraId == *obra)
            && (!artista || c.artistaId == artista->id))
            v.push_back(&c);
    }
    // Page 3 with a limit of 50 covers positions 100 to 149. The largest values allowed give
    // 999999 * 500 = 499999500, well within size_t. hasta stops at the end of the list.
    const std::size_t desde = std::size_t(*pagina - 1) * std::size_t(*limite);
    const std::size_t hasta = std::min(v.size(), desde + std::size_t(*limite));
    // Ties are broken by id so that two requests sort alike; partial_sort is not stable, and
    // without a full order a song could show up on two pages or on none.
    auto comparar = [&](const Cancion *a, const Cancion *b) {
        if (orden == "recent")
            return a->anio != b->anio ? a->anio > b->anio : a->id > b->id;
        const auto ea = s.estado.escuchas(*a), eb = s.estado.escuchas(*b);
        return ea != eb ? ea > eb : a->id < b->id;
    };
    Json lista = Json::array();
    // Skipped when the page starts past the last match. The sort begins at the first element, not
    // at desde, since the songs on a page depend on which ones rank before them.
    if (desde < v.size()) {
        std::partial_sort(v.begin(), v.begin() + long(hasta), v.end(), comparar);
        for (std::size_t i = desde; i < hasta; ++i)
            lista.push_back(formas::cancion(s, *v[i]));
    }
    Json j = okJson();
    j["songs"] = lista;
    j["total"] = v.size();
    j["page"] = *pagina;
    j["limit"] = *limite;
    return respuestaJson(j);
}

Respuesta cancion(Servicio &s, const Peticion &p)
{
    const Cancion *c = s.catalogo.cancion(p.capturaEntera(0));
    if (!c)
        return respuestaError(404, "Canción no encontrada.");
    Json song = formas::cancion(s, *c);
    const Album *a = s.catalogo.album(c->albumId);
    song["album"] = a ? Json(a->titulo) : Json(nullptr);
    song["rating"] = s.estado.media(*c);
    song["ratingCount"] = s.estado.votos(*c);
    // Null both for a signed-out caller and for one who has not rated the song. isFavorite tests
    // p.usuario first, as dereferencing an empty optional is undefined.
    const auto mia = p.usuario ? s.estado.notaDe(*c, *p.usuario) : std::nullopt;
    song["myRating"] = mia ? Json(*mia) : Json(nullptr);
    song["isFavorite"] = p.usuario && s.estado.esFavorita(*p.usuario, c->id);
    Json letras = Json::object();
    for (const auto &[idioma, texto] : letrasDe(*c))
        letras[idioma] = texto;
    song["lyrics"] = letras;
    Json j = okJson();
    j["song"] = song;
    return respuestaJson(j);
}

// Songs with nothing in common are not dropped; they fill the end of the list when few are alike.
Respuesta relacionadas(Servicio &s, const Peticion &p)
{
    const Cancion *c = s.catalogo.cancion(p.capturaEntera(0));
    if (!c)
        return respuestaError(404, "Canción no encontrada.");
    std::vector<std::pair<std::uint64_t, int>> v;
    for (const auto &o : s.catalogo.canciones()) {
        if (o.id == c->id)
            continue;
        // The points add up to 9 at most, so 10 - parecido runs from 1 to 10 and fits the top
        // byte; the seed value, shifted right by 8, fills the 56 bits under it and cannot disturb
        // the rank. Same work and type give 7 points and a top byte of 3, ahead of same type alone
        // with 3 points and a top byte of 7.
        std::uint64_t parecido = (o.obraId == c->obraId ? 4 : 0) + (o.tipo == c->tipo ? 3 : 0)
            + (o.artistaId == c->artistaId ? 2 : 0);
        // Higher likeness first; ties in a fixed order of the song pair.
        v.emplace_back(((10 - parecido) << 56) | (semillaDe(c->semilla, o.semilla) >> 8), o.id);
    }
    const std::size_t n = std::min<std::size_t>(20, v.size());
    std::partial_sort(v.begin(), v.begin() + long(n), v.end());
    std::vector<int> ids;
    for (std::size_t i = 0; i < n; ++i)
        ids.push_back(v[i].second);
    Json j = okJson();
    j["songs"] = formas::canciones(s, ids);
    return respuestaJson(j);
}

Respuesta album(Servicio &s, const Peticion &p)
{
    const Album *a = s.catalogo.album(p.capturaEntera(0));
    if (!a)
        return respuestaError(404, "Álbum no encontrado.");
    Json j = okJson();
    j["album"] = formas::album(s, *a);
    j["songs"] = formas::canciones(s, a->canciones);
    return respuestaJson(j);
}

// Searches the five kinds, or just the one in type, for the folded query as a substring. A kind
// that was asked for has its key in the answer even with no matches; kinds not asked for are left
// out.
Respuesta buscar(Servicio &s, const Peticion &p)
{
    const std::string q =
        plegar(p.parametro(QStringLiteral("q")).value_or(QString()).trimmed().toStdString());
    const std::string tipo = p.parametro(QStringLiteral("type")).value_or(QString()).toStdString();
    static const std::set<std::string> tipos = {"songs", "playlists", "albums", "artists", "users"};
    if (!tipo.empty() && !tipos.count(tipo))
        return respuestaError(422, "Tipo de búsqueda desconocido.");
    auto quiere = [&](const char *t) { return tipo.empty() || tipo == t; };
    const std::size_t tope = tipo.empty() ? 10 : 50;
    auto contiene = [&](const std::string &texto) { return plegar(texto).find(q) != std::string::npos; };

    Json j = okJson();
    j["query"] = p.parametro(QStringLiteral("q")).value_or(QString()).toStdString();
    Json songs = Json::array(), artists = Json::array(), albums = Json::array(), playlists = Json::array(),
         users = Json::array();
    // Counted in UTF-16 units after folding, not in UTF-8 bytes, so one three-byte character is
    // still too short. A shorter query gives empty lists, not an error; without this check an
    // empty q would match any text, as finding an empty string succeeds at position 0.
    if (QString::fromStdString(q).size() >= 2) {
        if (quiere("songs")) {
            std::vector<const Cancion *> v;
            for (const auto &c : s.catalogo.canciones()) {
                if (c.clave.find(q) != std::string::npos)
                    v.push_back(&c);
            }
            std::sort(v.begin(), v.end(), [&](const Cancion *a, const Cancion *b) {
                return s.estado.escuchas(*a) > s.estado.escuchas(*b);
            });
            for (std::size_t i = 0; i < v.size() && i < (tipo.empty() ? 20 : 100); ++i)
                songs.push_back(formas::cancion(s, *v[i]));
            // The number of matches before the cap, so it can exceed the length of songs.
            j["songsTotal"] = v.size();
        }
        if (quiere("artists")) {
            for (const auto &a : s.catalogo.artistas()) {
                if (a.canciones > 0 && contiene(a.nombre) && artists.size() < tope)
                    artists.push_back(formas::artista(s, a));
            }
        }
        if (quiere("albums")) {
            for (const auto &a : s.catalogo.albumes()) {
                if (contiene(a.titulo) && albums.size() < tope)
                    albums.push_back(formas::album(s, a));
            }
        }
        if (quiere("playlists")) {
            for (const auto &[id, pl] : s.estado.playlists) {
                if (pl.publica && contiene(pl.titulo) && playlists.size() < tope)
                    playlists.push_back(formas::playlist(s, pl, p.usuario));
            }
        }
        if (quiere("users")) {
            for (const auto &u : s.estado.usuarios()) {
                if ((contiene(u.username) || contiene(u.displayName)) && users.size() < tope)
                    users.push_back(formas::perfil(s, u));
            }
        }
    }
    if (quiere("songs"))
        j["songs"] = songs;
    if (quiere("artists"))
        j["artists"] = artists;
    if (quiere("albums"))
        j["albums"] = albums;
    if (quiere("playlists"))
        j["playlists"] = playlists;
    if (quiere("users"))
        j["users"] = users;
    return respuestaJson(j);
}

Respuesta ranking(Servicio &s, const Peticion &p)
{
    const std::string tab = p.parametro(QStringLiteral("tab")).value_or(QStringLiteral("week")).toStdString();
    const std::string tipo = p.parametro(QStringLiteral("type")).value_or(QString()).toStdString();
    if (tab != "week" && tab != "plays" && tab != "rating" && tab != "favorites")
        return respuestaError(422, "Ranking desconocido.");
    if (!tipo.empty() && !tiposValidos().count(tipo))
        return respuestaError(422, "Tipo de canción desconocido.");
    std::vector<std::pair<double, const Cancion *>> v;
    for (const auto &c : s.catalogo.canciones()) {
        if (!tipo.empty() && c.tipo != tipo)
            continue;
        // Set in each branch but the last, which skips the song. In the rating tab a song needs
        // three votes to appear, so a single top mark cannot lead the list.
        double puntos;
        if (tab == "week")
            puntos = double(s.estado.escuchasSemana(c));
        else if (tab == "plays")
            puntos = double(s.estado.escuchas(c));
        else if (tab == "favorites")
            puntos = s.estado.favoritas(c);
        else if (s.estado.votos(c) >= 3)
            puntos = s.estado.media(c);
        else
            continue;
        v.emplace_back(puntos, &c);
    }
    const std::size_t n = std::min<std::size_t>(50, v.size());
    std::partial_sort(v.begin(), v.begin() + long(n), v.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second->id < b.second->id;
    });
    Json lista = Json::array();
    for (std::size_t i = 0; i < n; ++i) {
        Json c = formas::cancion(s, *v[i].second);
        // The mean stays fractional; the other scores are counts held in a double for sorting and
        // are sent as integers: 42, not 42.0.
        c["score"] = tab == "rating" ? Json(v[i].first) : Json(std::int64_t(v[i].first));
        lista.push_back(c);
    }
    Json j = okJson();
    j["tab"] = tab;
    j["songs"] = lista;
    return respuestaJson(j);
}

} // namespace

// The handlers hold s by reference, so the service must outlive the router. Patterns are anchored,
// so "songs/(\d+)" does not take a "/related" path and the order of these calls does not matter.
void rutasCatalogo(Enrutador &e, Servicio &s)
{
    e.agregar("GET", api + QStringLiteral("home"), ManejadorSimple([&s](Peticion &p) { return home(s, p); }));
    e.agregar(
        "GET", api + QStringLiteral("songs"), ManejadorSimple([&s](Peticion &p) { return canciones(s, p); }));
    e.agregar("GET", api + QStringLiteral("songs/(\\d+)"),
        ManejadorSimple([&s](Peticion &p) { return cancion(s, p); }));
    e.agregar("GET", api + QStringLiteral("songs/(\\d+)/related"),
        ManejadorSimple([&s](Peticion &p) { return relacionadas(s, p); }));
    e.agregar("GET", api + QStringLiteral("albums/(\\d+)"),
        ManejadorSimple([&s](Peticion &p) { return album(s, p); }));
    e.agregar(
        "GET", api + QStringLiteral("search"), ManejadorSimple([&s](Peticion &p) { return buscar(s, p); }));
    e.agregar("GET", api + QStringLiteral("rankings"),
        ManejadorSimple([&s](Peticion &p) { return ranking(s, p); }));
}
