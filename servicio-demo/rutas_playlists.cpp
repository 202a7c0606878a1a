// Playlists: the community explorer, one playlist with its songs, and the
// changes. Only the owner edits, orders, deletes; on a collaborative
// playlist anyone who can see it adds songs and removes the ones they added.
#include "formas.h"
#include "rutas.h"
#include "servicio.h"

#include <algorithm>
#include <set>

namespace {

// Serves playlists kept in s.estado.playlists, keyed by id. Handlers for one playlist start with
// buscar, which applies visibility and returns a pointer into the stored data, so edits through it
// take effect at once. Changes then check ownership or collaboration, next the body where there is
// one, and write last, so a refused request leaves the playlist as it was. Songs are held as pairs
// of song id and the user who added it, and removal rights depend on that second number.
const QString api = QStringLiteral("/api/v1/");
// Both limits are measured with largo, and the numbers are repeated in the error texts of
// leerTextos.
constexpr std::size_t largoTitulo = 150;
constexpr std::size_t largoDescripcion = 1000;

// Counts UTF-16 units, not bytes: "ñ" takes two bytes in UTF-8 but counts as 1, while an emoji
// outside the basic plane counts as 2.
std::size_t largo(const std::string &utf8)
{
    return std::size_t(QString::fromStdString(utf8).size());
}

// Going through QString trims Unicode white space as well; text made only of spaces becomes empty,
// which leerTextos relies on.
std::string recortar(const std::string &s)
{
    return QString::fromStdString(s).trimmed().toStdString();
}

// The playlist when the caller may see it; private playlists of others are
// answered as missing, so their existence does not leak.
Playlist *buscar(Servicio &s, const Peticion &p)
{
    auto it = s.estado.playlists.find(p.capturaEntera(0));
    // A null result covers both a missing and a hidden playlist, and callers must test for it
    // before use.
    if (it == s.estado.playlists.end() || !formas::visible(it->second, p.usuario))
        return nullptr;
    return &it->second;
}

Respuesta noEncontrada()
{
    return respuestaError(404, "Playlist no encontrada.");
}

// The owner may remove any song; others only what they added, and only while the playlist is
// collaborative. If user 5 added a song and the owner then turns collaboration off, user 5 can no
// longer remove it.
bool puedeQuitar(const Playlist &pl, int cancion, int quienAnadio, std::optional<int> yo)
{
    (void)cancion;
    if (!yo)
        return false;
    return *yo == pl.duenoId || (pl.colaborativa && quienAnadio == *yo);
}

// Songs missing from the catalogue are skipped, so the list can be shorter than the stored one.
// The canRemove flag comes from the same function that quitar checks, so the two agree.
Json conCanciones(Servicio &s, const Playlist &pl, std::optional<int> yo)
{
    Json songs = Json::array();
    for (const auto &[id, quien] : pl.canciones) {
        if (const Cancion *c = s.catalogo.cancion(id)) {
            Json j = formas::cancion(s, *c);
            j["canRemove"] = puedeQuitar(pl, id, quien, yo);
            songs.push_back(j);
        }
    }
    Json j = okJson();
    j["playlist"] = formas::playlist(s, pl, yo);
    j["songs"] = songs;
    return j;
}

Respuesta explorar(Servicio &s, const Peticion &p)
{
    const std::string orden =
        p.parametro(QStringLiteral("order")).value_or(QStringLiteral("plays")).toStdString();
    if (orden != "plays" && orden != "recent")
        return respuestaError(422, "Orden desconocido: usa «plays» o «recent».");
    // Absent parameters fall back to page 1 and limit 30. The flags are needed to tell unreadable
    // text from a number.
    bool okPagina = true, okLimite = true;
    const int pagina = p.parametro(QStringLiteral("page")).value_or(QStringLiteral("1")).toInt(&okPagina);
    const int limite = p.parametro(QStringLiteral("limit")).value_or(QStringLiteral("30")).toInt(&okLimite);
    if (!okPagina || !okLimite || pagina < 1 || limite < 1 || limite > 100)
        return respuestaError(422, "Parámetros de paginación no válidos.");
    // Holds pointers so that sorting does not move whole playlists. Private ones are left out even
    // for their owner.
    std::vector<const Playlist *> v;
    for (const auto &[id, pl] : s.estado.playlists) {
        if (pl.publica)
            v.push_back(&pl);
    }
    // Orders by creation time or by follower total, the base figure plus the stored followers. The
    // sort is stable, so ties keep the order of the playlists container.
    std::stable_sort(v.begin(), v.end(), [&](const Playlist *a, const Playlist *b) {
        if (orden == "recent")
            return a->creada > b->creada;
        return a->seguidoresBase + a->seguidores.size() > b->seguidoresBase + b->seguidores.size();
    });
    Json lista = Json::array();
    // Page 2 with limit 30 starts at index 30. The operands are widened before multiplying, so a
    // huge page number does not overflow an int; a page past the end gives an empty list.
    for (std::size_t i = std::size_t(pagina - 1) * std::size_t(limite);
         i < v.size() && lista.size() < std::size_t(limite); ++i)
        lista.push_back(formas::playlist(s, *v[i], p.usuario));
    Json j = okJson();
    j["playlists"] = lista;
    // Counts all public playlists, not just this page, so a client can work out how many pages
    // there are.
    j["total"] = v.size();
    j["page"] = pagina;
    return respuestaJson(j);
}

Respuesta ver(Servicio &s, const Peticion &p)
{
    const Playlist *pl = buscar(s, p);
    if (!pl)
        return noEncontrada();
    return respuestaJson(conCanciones(s, *pl, p.usuario));
}

// Title and description from a body; gives an error text when they are bad.
std::optional<std::string> leerTextos(
    const Json &cuerpo, std::string &titulo, std::optional<std::string> &descripcion)
{
    const auto t = cuerpo.find("title");
    // The title is tested after trimming, so one made only of spaces counts as missing.
    if (t == cuerpo.end() || !t->is_string() || recortar(t->get<std::string>()).empty())
        return "Ponle un nombre a la playlist.";
    // Written before the length check, so the outputs may be partly filled when an error is
    // returned; callers must drop them in that case.
    titulo = recortar(t->get<std::string>());
    if (largo(titulo) > largoTitulo)
        return "El nombre no puede pasar de 150 caracteres.";
    const auto d = cuerpo.find("description");
    // A missing or null description comes out empty, so an edit that omits it clears the stored
    // one.
    if (d != cuerpo.end() && !d->is_null()) {
        if (!d->is_string())
            return "La descripción debe ser un texto.";
        std::string texto = recortar(d->get<std::string>());
        if (largo(texto) > largoDescripcion)
            return "La descripción no puede pasar de 1000 caracteres.";
        descripcion = texto.empty() ? std::nullopt : std::optional(texto);
    } else {
        descripcion.reset();
    }
    return std::nullopt;
}

// An absent or null flag gives an empty result, leaving the default to the caller. A value of
// another type sets mal, which is not cleared here, so several calls can share one variable and
// test it once.
std::optional<bool> bandera(const Json &cuerpo, const char *clave, bool &mal)
{
    const auto v = cuerpo.find(clave);
    if (v == cuerpo.end() || v->is_null())
        return std::nullopt;
    if (!v->is_boolean()) {
        mal = true;
        return std::nullopt;
    }
    return v->get<bool>();
}

Respuesta crear(Servicio &s, const Peticion &p)
{
    const auto cuerpo = cuerpoJson(p);
    if (!cuerpo)
        return respuestaError(400, "Petición no válida.");
    // Built apart and stored only after all checks, so a refused request adds nothing and uses up
    // no id.
    Playlist pl;
    if (auto error = leerTextos(*cuerpo, pl.titulo, pl.descripcion))
        return respuestaError(422, *error);
    bool mal = false;
    pl.publica = bandera(*cuerpo, "is_public", mal).value_or(true);
    pl.colaborativa = bandera(*cuerpo, "is_collaborative", mal).value_or(false);
    if (mal)
        return respuestaError(422, "is_public e is_collaborative deben ser true o false.");
    pl.id = s.estado.nuevoId();
    pl.duenoId = *p.usuario;
    pl.creada = Servicio::ahora();
    // Kept in its own variable because pl is moved into the container on the next line.
    const int id = pl.id;
    s.estado.playlists[id] = std::move(pl);
    Json j = okJson();
    j["playlist"] = formas::playlist(s, s.estado.playlists[id], p.usuario);
    return respuestaJson(j, 201);
}

Respuesta editar(Servicio &s, const Peticion &p)
{
    Playlist *pl = buscar(s, p);
    if (!pl)
        return noEncontrada();
    // The caller can see the playlist at this point, so a 403 reveals nothing that buscar would
    // have hidden.
    if (pl->duenoId != *p.usuario)
        return respuestaError(403, "Solo quien creó la playlist puede editarla.");
    const auto cuerpo = cuerpoJson(p);
    if (!cuerpo)
        return respuestaError(400, "Petición no válida.");
    // Read into local variables so that an error in the text or the flags leaves the stored
    // playlist untouched.
    std::string titulo;
    std::optional<std::string> descripcion;
    if (auto error = leerTextos(*cuerpo, titulo, descripcion))
        return respuestaError(422, *error);
    bool mal = false;
    const auto publica = bandera(*cuerpo, "is_public", mal);
    const auto colaborativa = bandera(*cuerpo, "is_collaborative", mal);
    if (mal)
        return respuestaError(422, "is_public e is_collaborative deben ser true o false.");
    pl->titulo = titulo;
    pl->descripcion = descripcion;
    // A flag missing from the body keeps its current value, unlike the description, which is
    // replaced by whatever was read.
    pl->publica = publica.value_or(pl->publica);
    pl->colaborativa = colaborativa.value_or(pl->colaborativa);
    Json j = okJson();
    j["playlist"] = formas::playlist(s, *pl, p.usuario);
    return respuestaJson(j);
}

Respuesta borrar(Servicio &s, const Peticion &p)
{
    Playlist *pl = buscar(s, p);
    if (!pl)
        return noEncontrada();
    if (pl->duenoId != *p.usuario)
        return respuestaError(403, "Solo quien creó la playlist puede borrarla.");
    // pl points at the erased entry and must not be used after this.
    s.estado.playlists.erase(pl->id);
    return respuestaJson(okJson());
}

Respuesta duplicar(Servicio &s, const Peticion &p)
{
    const Playlist *origen = buscar(s, p);
    if (!origen)
        return noEncontrada();
    Playlist copia;
    copia.id = s.estado.nuevoId();
    // The suffix has 8 characters and the result is cut to the title limit: a title of 148 keeps
    // only " (" of it.
    copia.titulo = QString::fromStdString(origen->titulo + " (copia)").left(int(largoTitulo)).toStdString();
    copia.descripcion = origen->descripcion;
    copia.duenoId = *p.usuario;
    // The copy starts private whatever the source was, and the source's followers are not carried
    // over.
    copia.publica = false;
    copia.creada = Servicio::ahora();
    // The caller is recorded as the one who added every song, in place of the original
    // contributors.
    for (const auto &[id, quien] : origen->canciones)
        copia.canciones.emplace_back(id, *p.usuario);
    const int id = copia.id;
    s.estado.playlists[id] = std::move(copia);
    Json j = okJson();
    j["playlist"] = formas::playlist(s, s.estado.playlists[id], p.usuario);
    return respuestaJson(j, 201);
}

Respuesta ordenar(Servicio &s, const Peticion &p)
{
    Playlist *pl = buscar(s, p);
    if (!pl)
        return noEncontrada();
    if (pl->duenoId != *p.usuario)
        return respuestaError(403, "Solo quien creó la playlist puede ordenarla.");
    const auto cuerpo = cuerpoJson(p);
    if (!cuerpo)
        return respuestaError(400, "Petición no válida.");
    const auto ids = cuerpo->find("song_ids");
    if (ids == cuerpo->end() || !ids->is_array())
        return respuestaError(422, "Falta la lista song_ids.");
    std::vector<int> nuevo;
    for (const auto &v : *ids) {
        const auto n = enteroDe(v);
        if (!n)
            return respuestaError(422, "song_ids solo puede llevar números.");
        nuevo.push_back(*n);
    }
    std::vector<int> antes;
    for (const auto &e : pl->canciones)
        antes.push_back(e.first);
    // Sorted copies compare the contents regardless of order. For a playlist with 4, 7, 9, the
    // order 9, 4, 7 passes, while 9, 4 and 9, 4, 4 are refused.
    std::vector<int> a = antes, b = nuevo;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b)
        return respuestaError(422, "El nuevo orden debe tener las mismas canciones que la playlist.");
    std::vector<std::pair<int, int>> ordenadas;
    // Fetches the stored pairs so that who added each song survives the reordering. The comparison
    // above guarantees that the search finds one, so its result is dereferenced directly.
    for (int id : nuevo) {
        auto it =
            std::find_if(pl->canciones.begin(), pl->canciones.end(), [&](auto &e) { return e.first == id; });
        ordenadas.push_back(*it);
    }
    pl->canciones = std::move(ordenadas);
    return respuestaJson(okJson());
}

Respuesta anadir(Servicio &s, const Peticion &p)
{
    Playlist *pl = buscar(s, p);
    if (!pl)
        return noEncontrada();
    if (pl->duenoId != *p.usuario && !pl->colaborativa)
        return respuestaError(403, "Solo quien creó la playlist puede añadir canciones.");
    const auto cuerpo = cuerpoJson(p);
    if (!cuerpo)
        return respuestaError(400, "Petición no válida.");
    const auto id = cuerpo->find("song_id");
    const auto n = id == cuerpo->end() ? std::nullopt : enteroDe(*id);
    if (!n)
        return respuestaError(422, "Falta song_id.");
    const Cancion *c = s.catalogo.cancion(*n);
    if (!c)
        return respuestaError(404, "Canción no encontrada.");
    Json j = okJson();
    // Adding a song twice is not an error: the reply says already, and the first contributor stays
    // recorded. This also keeps ids unique for ordenar and quitar, which search by song id.
    const bool ya =
        std::any_of(pl->canciones.begin(), pl->canciones.end(), [&](auto &e) { return e.first == c->id; });
    if (!ya)
        pl->canciones.emplace_back(c->id, *p.usuario);
    j["already"] = ya;
    j["songCount"] = pl->canciones.size();
    return respuestaJson(j);
}

Respuesta quitar(Servicio &s, const Peticion &p)
{
    Playlist *pl = buscar(s, p);
    if (!pl)
        return noEncontrada();
    // Group 0 is the playlist and group 1 the song. The catalogue is not consulted, so a song that
    // has left it can still be removed.
    const int cancion = p.capturaEntera(1);
    auto it =
        std::find_if(pl->canciones.begin(), pl->canciones.end(), [&](auto &e) { return e.first == cancion; });
    if (it == pl->canciones.end())
        return respuestaError(404, "Esa canción no está en la playlist.");
    if (!puedeQuitar(*pl, it->first, it->second, p.usuario))
        return respuestaError(403, "No puedes quitar esta canción de la playlist.");
    pl->canciones.erase(it);
    Json j = okJson();
    j["songCount"] = pl->canciones.size();
    return respuestaJson(j);
}

Respuesta seguir(Servicio &s, const Peticion &p)
{
    Playlist *pl = buscar(s, p);
    if (!pl)
        return noEncontrada();
    if (pl->duenoId == *p.usuario)
        return respuestaError(422, "No puedes seguir tu propia playlist.");
    // One route both follows and unfollows: the new state is the opposite of the stored one.
    const bool ahora = !pl->seguidores.count(*p.usuario);
    if (ahora) {
        pl->seguidores.insert(*p.usuario);
        const Usuario *yo = s.estado.usuario(*p.usuario);
        Notificacion n;
        n.id = s.estado.nuevoId();
        n.tipo = "playlist_follow";
        n.titulo = yo->displayName + " sigue tu playlist";
        n.cuerpo = "«" + pl->titulo + "» tiene un seguidor nuevo.";
        n.enlace = "/playlist/" + std::to_string(pl->id);
        n.cuando = Servicio::ahora();
        // The notice goes to the owner, on following only; unfollowing is silent, and following
        // again adds another notice.
        s.estado.avisos[pl->duenoId].push_back(std::move(n));
    } else {
        pl->seguidores.erase(*p.usuario);
    }
    Json j = okJson();
    j["isFollowing"] = ahora;
    j["followers"] = pl->seguidoresBase + int(pl->seguidores.size());
    return respuestaJson(j);
}

} // namespace

void rutasPlaylists(Enrutador &e, Servicio &s)
{
    // Only exploring and viewing are open to callers without an account; they pass p.usuario on as
    // an optional, while the handlers under conCuenta dereference it.
    e.agregar("GET", api + QStringLiteral("playlists"), libre(s, explorar));
    e.agregar("POST", api + QStringLiteral("playlists"), conCuenta(s, crear));
    e.agregar("GET", api + QStringLiteral("playlists/(\\d+)"), libre(s, ver));
    e.agregar("POST", api + QStringLiteral("playlists/(\\d+)"), conCuenta(s, editar));
    e.agregar("DELETE", api + QStringLiteral("playlists/(\\d+)"), conCuenta(s, borrar));
    e.agregar("POST", api + QStringLiteral("playlists/(\\d+)/clone"), conCuenta(s, duplicar));
    e.agregar("POST", api + QStringLiteral("playlists/(\\d+)/order"), conCuenta(s, ordenar));
    e.agregar("POST", api + QStringLiteral("playlists/(\\d+)/songs"), conCuenta(s, anadir));
    e.agregar("DELETE", api + QStringLiteral("playlists/(\\d+)/songs/(\\d+)"), conCuenta(s, quitar));
    e.agregar("POST", api + QStringLiteral("playlists/(\\d+)/follow"), conCuenta(s, seguir));
}
