// Accounts: sign-in and sign-out, the caller's own data (favourites,
// history, playlists, notifications, yearly summary) and the song actions
// that need an account (favourite, rate). Counting a listen does not.
#include "formas.h"
#include "rutas.h"
#include "servicio.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Handlers here turn a parsed request into a JSON reply, using the shared state in s.estado and
// looking songs up in s.catalogo. Those registered through conCuenta at the end dereference
// p.usuario without testing it, so moving one of them to libre would break it for a caller with no
// account. The handlers under libre ignore the user or pass it on as an optional. Bad input leaves
// early through respuestaError, before any state has changed.
const QString api = QStringLiteral("/api/v1/");

Respuesta login(Servicio &s, const Peticion &p)
{
    const auto cuerpo = cuerpoJson(p);
    if (!cuerpo)
        return respuestaError(400, "Petición no válida.");
    const auto email = cuerpo->find("email");
    const auto password = cuerpo->find("password");
    // The comparisons with end() must come first: the later tests dereference the iterators, and
    // short-circuiting keeps them from running on a missing key.
    if (email == cuerpo->end() || password == cuerpo->end() || !email->is_string() || !password->is_string()
        || email->get<std::string>().empty() || password->get<std::string>().empty())
        return respuestaError(422, "Escribe tu correo y tu contraseña.");
    const auto id = s.estado.entrar(email->get<std::string>(), password->get<std::string>());
    if (!id)
        return respuestaError(401, "Credenciales incorrectas.");
    Json j = okJson();
    j["token"] = s.estado.emitirToken(*id);
    j["user"] = formas::usuario(s, *s.estado.usuario(*id));
    return respuestaJson(j);
}

Respuesta logout(Servicio &s, const Peticion &p)
{
    // A request without a token still gets the ok reply, so signing out twice is not an error.
    if (!p.token.empty())
        s.estado.revocar(p.token);
    return respuestaJson(okJson());
}

Respuesta yo(Servicio &s, const Peticion &p)
{
    Json j = okJson();
    j["user"] = formas::usuario(s, *s.estado.usuario(*p.usuario));
    return respuestaJson(j);
}

Respuesta favoritas(Servicio &s, const Peticion &p)
{
    const Usuario &u = *s.estado.usuario(*p.usuario);
    // Copied in reverse, so the last favourite in the stored order comes first in the reply.
    std::vector<int> ids(u.favoritas.rbegin(), u.favoritas.rend());
    Json j = okJson();
    j["songs"] = formas::canciones(s, ids);
    return respuestaJson(j);
}

Respuesta historial(Servicio &s, const Peticion &p)
{
    const Usuario &u = *s.estado.usuario(*p.usuario);
    std::vector<int> ids;
    std::set<int> vistas;
    // Walks back from the last stored listen and keeps a song only the first time it turns up,
    // stopping at 100 different songs. Stored listens 7, 3, 7 give 7, 3.
    for (auto it = u.escuchas.rbegin(); it != u.escuchas.rend() && ids.size() < 100; ++it) {
        if (vistas.insert(it->cancion).second)
            ids.push_back(it->cancion);
    }
    Json j = okJson();
    j["songs"] = formas::canciones(s, ids);
    return respuestaJson(j);
}

Respuesta misPlaylists(Servicio &s, const Peticion &p)
{
    Json mias = Json::array(), seguidas = Json::array();
    // Newest first, as a library shows them.
    for (auto it = s.estado.playlists.rbegin(); it != s.estado.playlists.rend(); ++it) {
        const Playlist &pl = it->second;
        // Ownership is tested first, so the caller's private playlists are listed too. A followed
        // playlist shows only while it is public; the follower entry stays, so it comes back if
        // the owner makes it public again.
        if (pl.duenoId == *p.usuario)
            mias.push_back(formas::playlist(s, pl, p.usuario));
        else if (pl.seguidores.count(*p.usuario) && pl.publica)
            seguidas.push_back(formas::playlist(s, pl, p.usuario));
    }
    Json j = okJson();
    j["own"] = mias;
    j["followed"] = seguidas;
    return respuestaJson(j);
}

Respuesta notificaciones(Servicio &s, const Peticion &p)
{
    const auto &lista = s.estado.avisos[*p.usuario];
    Json items = Json::array();
    int sinLeer = 0;
    // Read once, so that all the items are shaped against the same moment.
    const auto ahora = Servicio::ahora();
    for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
        items.push_back(formas::notificacion(*it, ahora));
        sinLeer += !it->leida;
    }
    Json j = okJson();
    j["items"] = items;
    j["unread"] = sinLeer;
    return respuestaJson(j);
}

Respuesta leerNotificaciones(Servicio &s, const Peticion &p)
{
    // The loop variable must be a reference, or only copies would be marked as read.
    for (auto &n : s.estado.avisos[*p.usuario])
        n.leida = true;
    Json j = okJson();
    j["unread"] = 0;
    return respuestaJson(j);
}

// Longest run of consecutive days in a sorted set of days.
int racha(const std::set<qint64> &dias)
{
    int mejor = 0, actual = 0;
    qint64 anterior = 0;
    for (qint64 d : dias) {
        // The set is sorted and has no repeats, so comparing with the previous day is enough. Days
        // 10, 11, 12, 20 give runs of 1, 2, 3, 1 and the result 3; an empty set gives 0.
        actual = (actual > 0 && d == anterior + 1) ? actual + 1 : 1;
        mejor = std::max(mejor, actual);
        anterior = d;
    }
    return mejor;
}

// Gives the n entries with the highest counts. The map hands them over in key order and the stable
// sort keeps that order for ties: with n = 2, {4:2, 7:5, 9:2} gives (7,5), (4,2). With fewer than
// n entries, all are returned.
template<class K>
std::vector<std::pair<K, int>> primeros(const std::map<K, int> &cuenta, std::size_t n)
{
    std::vector<std::pair<K, int>> v(cuenta.begin(), cuenta.end());
    std::stable_sort(v.begin(), v.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    if (v.size() > n)
        v.resize(n);
    return v;
}

Respuesta resumen(Servicio &s, const Peticion &p)
{
    const Usuario &u = *s.estado.usuario(*p.usuario);
    std::optional<int> anio;
    // A missing or empty year means no filter; text that is not an integer is refused.
    if (const auto a = p.parametro(QStringLiteral("year")); a && !a->isEmpty()) {
        bool ok = false;
        anio = a->toInt(&ok);
        if (!ok)
            return respuestaError(422, "Año no válido.");
    }
    std::set<int> anios;
    std::map<int, int> porCancion, porArtista, porObra;
    std::map<std::string, int> porTipo;
    std::map<std::pair<int, int>, int> porMes;
    std::set<qint64> dias;
    std::int64_t segundos = 0;
    int escuchas = 0;
    for (const auto &e : u.escuchas) {
        // The date is in the server's local time zone, which decides the day, month and year a
        // listen near midnight counts for.
        const QDate fecha = QDateTime::fromSecsSinceEpoch(e.cuando).date();
        // Added before the year filter, so the reply lists all the years with listens even when
        // one year is asked for.
        anios.insert(fecha.year());
        if (anio && fecha.year() != *anio)
            continue;
        // Songs no longer found in the catalogue are left out of every total, which also lets the
        // top list below dereference its lookup.
        const Cancion *c = s.catalogo.cancion(e.cancion);
        if (!c)
            continue;
        ++escuchas;
        segundos += c->duracion;
        ++porCancion[c->id];
        ++porArtista[c->artistaId];
        ++porObra[c->obraId];
        ++porTipo[c->tipo];
        // The key holds the year too, so the same month of two years is counted apart when there
        // is no filter.
        ++porMes[{fecha.year(), fecha.month()}];
        // Julian day numbers grow by one a day across month and year ends, which is what racha
        // compares.
        dias.insert(fecha.toJulianDay());
    }

    Json r = Json::object();
    r["plays"] = escuchas;
    r["seconds"] = segundos;
    r["distinct"] = porCancion.size();
    r["days"] = dias.size();
    r["streak"] = racha(dias);
    Json top = Json::array();
    for (const auto &[id, veces] : primeros(porCancion, 5)) {
        Json c = formas::cancion(s, *s.catalogo.cancion(id));
        c["times"] = veces;
        top.push_back(c);
    }
    r["topSongs"] = top;
    Json artistas = Json::array();
    for (const auto &[id, veces] : primeros(porArtista, 5))
        artistas.push_back({{"name", s.catalogo.artista(id)->nombre}, {"times", veces}});
    r["topArtists"] = artistas;
    Json obras = Json::array();
    for (const auto &[id, veces] : primeros(porObra, 5)) {
        const Obra *o = s.catalogo.obra(id);
        obras.push_back({{"name", o->nombre}, {"color", o->color}, {"times", veces}});
    }
    r["topWorks"] = obras;
    // With no counted listens the "type" key is left out, and so is "month" below.
    if (const auto t = primeros(porTipo, 1); !t.empty())
        r["type"] = {{"type", t[0].first}, {"times", t[0].second}};
    // On a tie the earliest month wins, since the pairs are ordered by year and then month.
    if (const auto m = primeros(porMes, 1); !m.empty())
        r["month"] = {{"year", m[0].first.first}, {"month", m[0].first.second}, {"times", m[0].second}};

    Json j = okJson();
    j["years"] = Json(std::vector<int>(anios.begin(), anios.end()));
    j["year"] = anio ? Json(*anio) : Json(nullptr);
    j["summary"] = r;
    return respuestaJson(j);
}

Respuesta favorita(Servicio &s, const Peticion &p)
{
    const Cancion *c = s.catalogo.cancion(p.capturaEntera(0));
    if (!c)
        return respuestaError(404, "Canción no encontrada.");
    Json j = okJson();
    // The call switches the mark on or off and returns a flag for the reply; the count on the next
    // line is read afterwards, so it includes the change.
    j["isFavorite"] = s.estado.alternarFavorita(*p.usuario, *c);
    j["favorites"] = s.estado.favoritas(*c);
    return respuestaJson(j);
}

Respuesta valorar(Servicio &s, const Peticion &p)
{
    const Cancion *c = s.catalogo.cancion(p.capturaEntera(0));
    if (!c)
        return respuestaError(404, "Canción no encontrada.");
    const auto cuerpo = cuerpoJson(p);
    if (!cuerpo)
        return respuestaError(400, "Petición no válida.");
    const auto nota = cuerpo->find("score");
    // A missing score and one that enteroDe cannot read both end up empty, so a single test covers
    // them and the range 1 to 10.
    const auto n = nota == cuerpo->end() ? std::nullopt : enteroDe(*nota);
    if (!n || *n < 1 || *n > 10)
        return respuestaError(422, "La puntuación debe ser un número del 1 al 10.");
    s.estado.valorar(*p.usuario, *c, *n);
    Json j = okJson();
    j["rating"] = s.estado.media(*c);
    j["ratingCount"] = s.estado.votos(*c);
    j["myRating"] = *n;
    return respuestaJson(j);
}

Respuesta escucha(Servicio &s, const Peticion &p)
{
    const Cancion *c = s.catalogo.cancion(p.capturaEntera(0));
    if (!c)
        return respuestaError(404, "Canción no encontrada.");
    // p.usuario may be empty here, as the route is open to callers without an account; it is
    // passed on without being dereferenced.
    s.estado.contarEscucha(*c, p.usuario, Servicio::ahora());
    Json j = okJson();
    j["plays"] = s.estado.escuchas(*c);
    return respuestaJson(j);
}

} // namespace

void rutasCuenta(Enrutador &e, Servicio &s)
{
    e.agregar("POST", api + QStringLiteral("auth/login"), libre(s, login));
    e.agregar("POST", api + QStringLiteral("auth/logout"), libre(s, logout));
    e.agregar("GET", api + QStringLiteral("me"), conCuenta(s, yo));
    e.agregar("GET", api + QStringLiteral("me/favorites"), conCuenta(s, favoritas));
    e.agregar("GET", api + QStringLiteral("me/history"), conCuenta(s, historial));
    e.agregar("GET", api + QStringLiteral("me/playlists"), conCuenta(s, misPlaylists));
    e.agregar("GET", api + QStringLiteral("me/notifications"), conCuenta(s, notificaciones));
    e.agregar("POST", api + QStringLiteral("me/notifications/read"), conCuenta(s, leerNotificaciones));
    e.agregar("GET", api + QStringLiteral("me/summary"), conCuenta(s, resumen));
    // The digits group in the pattern is what capturaEntera(0) reads in the handler, so adding a
    // group before it would shift the index.
    e.agregar("POST", api + QStringLiteral("songs/(\\d+)/favorite"), conCuenta(s, favorita));
    e.agregar("POST", api + QStringLiteral("songs/(\\d+)/rate"), conCuenta(s, valorar));
    e.agregar("POST", api + QStringLiteral("songs/(\\d+)/play"), libre(s, escucha));
}
