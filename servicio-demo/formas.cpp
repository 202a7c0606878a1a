/*
 * Turns the service's records into the JSON objects that go into its answers. Each builder fills
 * an ordered object key by key, taking related names from s.catalogo or s.estado and links from
 * s.url, so the Servicio must have both loaded and its origin set before these are called.
 * Builders nest: canciones calls cancion, usuario extends perfil, and comentario calls itself for
 * its replies. The optional yo is the account asking; without it the ownership flags come out
 * false. Nothing here changes the service's state.
 */
#include "formas.h"

#include <QDateTime>

namespace formas {

// Songs with an album share that album's picture, so two of them give the same address, and
// playlist relies on this to drop repeats. With albumId 7 and id 42 the path is
// /media/portada/album/7.jpg; with albumId 0 it is /media/portada/cancion/42.jpg.
std::string portadaDe(const Servicio &s, const Cancion &c)
{
    if (c.albumId)
        return s.url("/media/portada/album/" + std::to_string(c.albumId) + ".jpg");
    return s.url("/media/portada/cancion/" + std::to_string(c.id) + ".jpg");
}

std::string avatarDe(const Servicio &s, const Usuario &u)
{
    return s.url("/media/avatar/" + std::to_string(u.id) + ".png");
}

Json cancion(const Servicio &s, const Cancion &c)
{
    // Both lookups can give null; the names then become empty strings, so the keys are present in
    // any case.
    const Obra *o = s.catalogo.obra(c.obraId);
    const Artista *a = s.catalogo.artista(c.artistaId);
    Json j = Json::object();
    j["id"] = c.id;
    j["title"] = c.titulo;
    j["artist"] = a ? a->nombre : "";
    j["cover"] = portadaDe(s, c);
    j["url"] = s.url("/media/audio/" + std::to_string(c.id) + ".mp3");
    j["duration"] = c.duracion;
    j["type"] = c.tipo;
    j["year"] = c.anio;
    // The episode has three possible types: free text wins, then a number above zero, then null. A
    // client must not assume a number here.
    if (!c.episodioTexto.empty())
        j["episode"] = c.episodioTexto;
    else if (c.episodioNumero > 0)
        j["episode"] = c.episodioNumero;
    else
        j["episode"] = nullptr;
    j["work"] = o ? o->nombre : "";
    j["workId"] = c.obraId;
    j["color"] = c.color;
    // Both branches are wrapped in Json because the conditional operator needs one common type. An
    // albumId of 0 means no album and is sent as null.
    j["albumId"] = c.albumId ? Json(c.albumId) : Json(nullptr);
    j["plays"] = s.estado.escuchas(c);
    j["favorites"] = s.estado.favoritas(c);
    return j;
}

// Keeps the order and the repeats of ids but skips those the catalogue does not know, so the
// result can be shorter than the input and positions need not match.
Json canciones(const Servicio &s, const std::vector<int> &ids)
{
    Json v = Json::array();
    for (int id : ids) {
        if (const Cancion *c = s.catalogo.cancion(id))
            v.push_back(cancion(s, *c));
    }
    return v;
}

Json album(const Servicio &s, const Album &a)
{
    const Obra *o = s.catalogo.obra(a.obraId);
    Json j = Json::object();
    j["id"] = a.id;
    j["title"] = a.titulo;
    // This must stay the same path that portadaDe builds for a song with this album.
    j["cover"] = s.url("/media/portada/album/" + std::to_string(a.id) + ".jpg");
    j["year"] = a.anio;
    j["work"] = o ? o->nombre : "";
    j["color"] = a.color;
    j["songCount"] = a.canciones.size();
    j["description"] = a.descripcion;
    return j;
}

Json obra(const Servicio &s, const Obra &o)
{
    Json j = Json::object();
    j["id"] = o.id;
    j["name"] = o.nombre;
    j["color"] = o.color;
    j["cover"] = s.url("/media/portada/obra/" + std::to_string(o.id) + ".jpg");
    j["songCount"] = o.canciones;
    return j;
}

Json artista(const Servicio &s, const Artista &a)
{
    Json j = Json::object();
    j["name"] = a.nombre;
    j["songCount"] = a.canciones;
    j["cover"] = s.url("/media/artista/" + std::to_string(a.id) + ".png");
    return j;
}

// Testing yo before reading it matters: an empty optional must not be dereferenced. With no
// account, only the public flag counts.
bool visible(const Playlist &p, std::optional<int> yo)
{
    return p.publica || (yo && *yo == p.duenoId);
}

Json playlist(const Servicio &s, const Playlist &p, std::optional<int> yo)
{
    const Usuario *dueno = s.estado.usuario(p.duenoId);
    // The mosaic takes the first four distinct covers in playlist order. Songs from albums 3, 3
    // and 5 give two pictures; the loop stops at the fourth, so a long playlist is rarely walked
    // whole and the linear search in vistos stays short.
    Json mosaico = Json::array();
    std::vector<std::string> vistos;
    for (const auto &[id, quien] : p.canciones) {
        const Cancion *c = s.catalogo.cancion(id);
        if (!c)
            continue;
        std::string url = portadaDe(s, *c);
        if (std::find(vistos.begin(), vistos.end(), url) != vistos.end())
            continue;
        vistos.push_back(url);
        mosaico.push_back(url);
        if (vistos.size() == 4)
            break;
    }
    Json j = Json::object();
    j["id"] = p.id;
    j["title"] = p.titulo;
    j["description"] = p.descripcion ? Json(*p.descripcion) : Json(nullptr);
    j["cover"] = nullptr;
    j["isPublic"] = p.publica;
    j["collaborative"] = p.colaborativa;
    j["owner"] = dueno ? dueno->displayName : "";
    j["ownerId"] = p.duenoId;
    j["ownerUsername"] = dueno ? dueno->username : "";
    j["songCount"] = p.canciones.size();
    // The shown figure is a stored base plus the real followers: a base of 120 with 3 followers
    // gives 123.
    j["followers"] = p.seguidoresBase + int(p.seguidores.size());
    j["mosaic"] = mosaico;
    j["isOwner"] = yo && *yo == p.duenoId;
    j["isFollowing"] = yo && p.seguidores.count(*yo) > 0;
    return j;
}

Json perfil(const Servicio &s, const Usuario &u)
{
    Json j = Json::object();
    j["id"] = u.id;
    j["username"] = u.username;
    j["displayName"] = u.displayName;
    j["avatar"] = avatarDe(s, u);
    j["role"] = u.rol;
    return j;
}

Json usuario(const Servicio &s, const Usuario &u)
{
    // There is no stored count, so all playlists are scanned; each comparison adds 1 or 0.
    int playlists = 0;
    for (const auto &[id, p] : s.estado.playlists)
        playlists += p.duenoId == u.id;
    // Starts from the public profile and adds the private keys, so a key added to perfil appears
    // here too.
    Json j = perfil(s, u);
    j["email"] = u.email;
    j["banner"] = u.banner ? Json(s.url("/media/banner/" + std::to_string(u.id) + ".jpg")) : Json(nullptr);
    j["stats"] = {{"favorites", u.favoritas.size()}, {"playlists", playlists}, {"plays", u.escuchas.size()}};
    return j;
}

// Replies are built by recursion with the same yo, so "mine" is right at each level. It ends at
// comments without replies, which requires that the reply ids never lead back to an ancestor. Ids
// with no stored comment are skipped.
Json comentario(const Servicio &s, const Comentario &c, std::optional<int> yo)
{
    const Usuario *autor = s.estado.usuario(c.usuario);
    Json j = Json::object();
    j["id"] = c.id;
    j["body"] = c.cuerpo;
    j["user"] = autor ? perfil(s, *autor) : Json::object({{"id", 0}, {"username", "anonimo"}});
    j["ago"] = hace(Servicio::ahora() - c.cuando);
    j["createdAt"] = fechaLocal(c.cuando);
    j["mine"] = yo && *yo == c.usuario;
    Json respuestas = Json::array();
    for (int id : c.respuestas) {
        auto it = s.estado.comentarios.find(id);
        if (it != s.estado.comentarios.end())
            respuestas.push_back(comentario(s, it->second, yo));
    }
    j["replies"] = respuestas;
    return j;
}

Json mensaje(const Servicio &s, const Mensaje &m, std::optional<int> yo)
{
    const Usuario *autor = s.estado.usuario(m.usuario);
    Json j = Json::object();
    j["id"] = m.id;
    j["body"] = m.cuerpo;
    j["user"] = autor ? perfil(s, *autor) : Json::object({{"id", 0}, {"username", "anonimo"}});
    j["ago"] = hace(Servicio::ahora() - m.cuando);
    j["createdAt"] = fechaLocal(m.cuando);
    j["mine"] = yo && *yo == m.usuario;
    return j;
}

// The caller passes the current time, so a whole list can be measured against one instant.
Json notificacion(const Notificacion &n, std::int64_t ahora)
{
    Json j = Json::object();
    j["id"] = n.id;
    j["type"] = n.tipo;
    j["title"] = n.titulo;
    j["body"] = n.cuerpo;
    j["link"] = n.enlace.empty() ? Json(nullptr) : Json(n.enlace);
    j["read"] = n.leida;
    j["ago"] = hace(ahora - n.cuando);
    return j;
}

// Units are cut down, not rounded: 3599 seconds give "hace 59 min" and 172800 give "hace 2 días".
// Anything under a minute, negative ages included, is "ahora mismo".
std::string hace(std::int64_t s)
{
    auto plural = [](std::int64_t n, const char *uno, const char *varios) {
        return "hace " + std::to_string(n) + " " + (n == 1 ? uno : varios);
    };
    if (s < 60)
        return "ahora mismo";
    if (s < 3600)
        return "hace " + std::to_string(s / 60) + " min";
    if (s < 86400)
        return "hace " + std::to_string(s / 3600) + " h";
    if (s < 30 * 86400)
        return plural(s / 86400, "día", "días");
    // Months count 30 days and years 365, so 364 days read "hace 12 meses" and 365 read "hace 1
    // año".
    if (s < 365 * 86400)
        return plural(s / (30 * 86400), "mes", "meses");
    return plural(s / (365 * 86400), "año", "años");
}

// Takes seconds since the epoch. The text carries no offset, so it depends on the time zone of the
// machine running the service.
std::string fechaLocal(std::int64_t cuando)
{
    return QDateTime::fromSecsSinceEpoch(cuando)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toStdString();
}

} // namespace formas
