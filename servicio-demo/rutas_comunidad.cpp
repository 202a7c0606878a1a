// Community: song comments with one level of replies and reports, the
// shared chat room, and public profiles.
#include "formas.h"
#include "rutas.h"
#include "servicio.h"

#include <algorithm>
#include <map>

namespace {

const QString api = QStringLiteral("/api/v1/");
// These limits are compared with QString::size(), so they count UTF-16 units: an emoji outside the
// basic plane takes two.
constexpr int largoComentario = 2000;
constexpr int largoMensaje = 1000;
constexpr int largoMensajeStaff = 10000;

bool esStaff(const Usuario &u)
{
    return u.rol == "admin" || u.rol == "moderator";
}

Respuesta comentarios(Servicio &s, const Peticion &p)
{
    const Cancion *c = s.catalogo.cancion(p.capturaEntera(0));
    if (!c)
        return respuestaError(404, "Canción no encontrada.");
    Json lista = Json::array();
    // comentariosDe holds just the ids of top-level comments; comentar puts a reply's id in its
    // parent's respuestas instead. An id with no entry in comentarios would make at() throw, and
    // despachar would answer 500.
    auto it = s.estado.comentariosDe.find(c->id);
    if (it != s.estado.comentariosDe.end()) {
        // Newest first; replies stay in the order they were written.
        for (auto id = it->second.rbegin(); id != it->second.rend(); ++id)
            lista.push_back(formas::comentario(s, s.estado.comentarios.at(*id), p.usuario));
    }
    Json j = okJson();
    j["comments"] = lista;
    return respuestaJson(j);
}

// Adds a comment or a reply. The checks come before nuevoId() and the first write, so a refused
// request changes nothing. A reply also goes into its parent's list and may notify the parent's
// author.
Respuesta comentar(Servicio &s, const Peticion &p)
{
    const Cancion *c = s.catalogo.cancion(p.capturaEntera(0));
    if (!c)
        return respuestaError(404, "Canción no encontrada.");
    const auto cuerpo = cuerpoJson(p);
    if (!cuerpo)
        return respuestaError(400, "Petición no válida.");
    const auto texto = cuerpo->find("body");
    if (texto == cuerpo->end() || !texto->is_string())
        return respuestaError(422, "Escribe un comentario.");
    const QString limpio = QString::fromStdString(texto->get<std::string>()).trimmed();
    if (limpio.size() < 2 || limpio.size() > largoComentario)
        return respuestaError(422, "El comentario debe tener entre 2 y 2000 caracteres.");
    // 0 marks a top-level comment, also when parent_id is null or absent.
    int padre = 0;
    if (const auto pid = cuerpo->find("parent_id"); pid != cuerpo->end() && !pid->is_null()) {
        const auto idPadre = enteroDe(*pid);
        if (!idPadre)
            return respuestaError(422, "parent_id debe ser un número.");
        // The parent must be on this same song and be top-level itself, which keeps threads one
        // level deep.
        auto it = s.estado.comentarios.find(*idPadre);
        if (it == s.estado.comentarios.end() || it->second.cancion != c->id)
            return respuestaError(404, "El comentario al que respondes ya no existe.");
        if (it->second.padre != 0)
            return respuestaError(422, "Solo se puede responder a comentarios, no a respuestas.");
        padre = it->first;
    }
    Comentario co;
    co.id = s.estado.nuevoId();
    co.cancion = c->id;
    co.usuario = *p.usuario;
    co.padre = padre;
    co.cuerpo = limpio.toStdString();
    co.cuando = Servicio::ahora();
    // Read before co is moved from; the lines below use the id, not co.
    const int id = co.id;
    s.estado.comentarios[id] = std::move(co);
    if (padre) {
        Comentario &original = s.estado.comentarios[padre];
        original.respuestas.push_back(id);
        // No notice for answering oneself. The notice takes its own number from nuevoId(), so
        // comment ids can have gaps.
        if (original.usuario != *p.usuario) {
            Notificacion n;
            n.id = s.estado.nuevoId();
            n.tipo = "comment_reply";
            n.titulo = s.estado.usuario(*p.usuario)->displayName + " ha respondido a tu comentario";
            n.cuerpo = "«" + limpio.left(120).toStdString() + "»";
            n.enlace = "/song/" + std::to_string(c->id);
            n.cuando = Servicio::ahora();
            s.estado.avisos[original.usuario].push_back(std::move(n));
        }
    } else {
        s.estado.comentariosDe[c->id].push_back(id);
    }
    // Counts replies as well as top-level comments; perfil shows it in its stats.
    ++s.estado.usuario(*p.usuario)->comentarios;
    Json j = okJson();
    j["comment"] = formas::comentario(s, s.estado.comentarios[id], p.usuario);
    return respuestaJson(j, 201);
}

Respuesta denunciar(Servicio &s, const Peticion &p)
{
    auto it = s.estado.comentarios.find(p.capturaEntera(0));
    if (it == s.estado.comentarios.end())
        return respuestaError(404, "Comentario no encontrado.");
    if (it->second.usuario == *p.usuario)
        return respuestaError(422, "No puedes denunciar tu propio comentario.");
    const auto cuerpo = cuerpoJson(p);
    if (!cuerpo)
        return respuestaError(400, "Petición no válida.");
    const auto motivo = cuerpo->find("reason");
    if (motivo == cuerpo->end() || !motivo->is_string()
        || QString::fromStdString(motivo->get<std::string>()).trimmed().isEmpty())
        return respuestaError(422, "Dinos por qué lo denuncias.");
    // The set holds one pair per comment and account, so insert() says through second whether this
    // report is the first. A repeat changes nothing and still succeeds, with another text.
    const bool nueva = s.estado.denuncias.insert({it->first, *p.usuario}).second;
    Json j = okJson();
    j["msg"] = nueva ? "Gracias, lo revisaremos." : "Ya nos habías avisado de este comentario.";
    return respuestaJson(j);
}

// Two ways to read the room: with a positive after, the messages whose id is greater, without a
// cap, so a client can poll with the last id it has; with 0 or nothing, just the tail.
Respuesta chat(Servicio &s, const Peticion &p)
{
    int despues = 0;
    if (const auto a = p.parametro(QStringLiteral("after")); a && !a->isEmpty()) {
        bool ok = false;
        despues = a->toInt(&ok);
        if (!ok || despues < 0)
            return respuestaError(422, "after debe ser un número.");
    }
    Json lista = Json::array();
    const auto &todos = s.estado.chat;
    if (despues > 0) {
        for (const auto &m : todos) {
            if (m.id > despues)
                lista.push_back(formas::mensaje(s, m, p.usuario));
        }
    } else {
        // The newest ones (50 unless started otherwise), oldest first.
        const auto n = std::size_t(s.chatUltimos);
        // size() is unsigned, so the start is tested before subtracting: with n = 50, 120 messages
        // start at 70, and 30 messages start at 0, where 30 - 50 would wrap to a huge index.
        for (std::size_t i = todos.size() > n ? todos.size() - n : 0; i < todos.size(); ++i)
            lista.push_back(formas::mensaje(s, todos[i], p.usuario));
    }
    Json j = okJson();
    j["messages"] = lista;
    return respuestaJson(j);
}

Respuesta escribirChat(Servicio &s, const Peticion &p)
{
    const auto cuerpo = cuerpoJson(p);
    if (!cuerpo)
        return respuestaError(400, "Petición no válida.");
    const auto texto = cuerpo->find("message");
    if (texto == cuerpo->end() || !texto->is_string())
        return respuestaError(422, "El mensaje está vacío.");
    const QString limpio = QString::fromStdString(texto->get<std::string>()).trimmed();
    if (limpio.isEmpty())
        return respuestaError(422, "El mensaje está vacío.");
    const Usuario &yo = *s.estado.usuario(*p.usuario);
    if (limpio.size() > (esStaff(yo) ? largoMensajeStaff : largoMensaje))
        return respuestaError(422, "El mensaje es demasiado largo.");
    Mensaje m;
    m.id = s.estado.nuevoId();
    m.usuario = yo.id;
    m.cuerpo = limpio.toStdString();
    m.cuando = Servicio::ahora();
    // Stored as a copy, since m is still needed for the answer.
    s.estado.chat.push_back(m);
    Json j = okJson();
    j["message"] = formas::mensaje(s, m, p.usuario);
    return respuestaJson(j, 201);
}

std::vector<int> masOidas(const Usuario &u, std::size_t n)
{
    // The map lists songs by rising id and stable_sort keeps that among equal counts, so ties go
    // to the lower id. Plays of 4, 9, 4, 2, 9 give 4, 9, 2.
    std::map<int, int> cuenta;
    for (const auto &e : u.escuchas)
        ++cuenta[e.cancion];
    std::vector<std::pair<int, int>> v(cuenta.begin(), cuenta.end());
    std::stable_sort(v.begin(), v.end(), [](auto &a, auto &b) { return a.second > b.second; });
    std::vector<int> ids;
    for (std::size_t i = 0; i < v.size() && i < n; ++i)
        ids.push_back(v[i].first);
    return ids;
}

Respuesta perfil(Servicio &s, const Peticion &p)
{
    const Usuario *u = s.estado.usuarioPorNombre(p.capturas.value(0).toStdString());
    if (!u)
        return respuestaError(404, "Usuario no encontrado.");
    const bool yo = p.usuario && *p.usuario == u->id;
    // Owners see their own profile in full; for others ensenaMusica decides whether the top songs,
    // favourites and playlists are listed.
    const bool ensena = yo || u->ensenaMusica;

    Json playlists = Json::array();
    int nPlaylists = 0;
    for (auto it = s.estado.playlists.rbegin(); it != s.estado.playlists.rend(); ++it) {
        const Playlist &pl = it->second;
        if (pl.duenoId != u->id || !(pl.publica || yo))
            continue;
        // Counted before the ensena test, so the stats give the number of playlists this caller
        // may see even when the list itself is withheld. Private ones count just for the owner.
        ++nPlaylists;
        if (ensena)
            playlists.push_back(formas::playlist(s, pl, p.usuario));
    }
    Json user = formas::perfil(s, *u);
    user["bio"] = u->bio.empty() ? Json(nullptr) : Json(u->bio);
    user["banner"] =
        u->banner ? Json(s.url("/media/banner/" + std::to_string(u->id) + ".jpg")) : Json(nullptr);
    user["isMe"] = yo;
    user["stats"] = {{"plays", u->escuchas.size()}, {"favorites", u->favoritas.size()},
        {"playlists", nPlaylists}, {"comments", u->comentarios}};
    Json links = Json::array();
    for (const auto &e : u->enlaces)
        links.push_back({{"name", e.nombre}, {"type", e.tipo}, {"value", e.valor}});
    user["links"] = links;

    // From the last play back, each song once, at most 12 of them.
    std::vector<int> recientes;
    for (auto it = u->escuchas.rbegin(); it != u->escuchas.rend() && recientes.size() < 12; ++it) {
        if (std::find(recientes.begin(), recientes.end(), it->cancion) == recientes.end())
            recientes.push_back(it->cancion);
    }
    // Reversed before the cut, so the entries at the end of favoritas survive: of 25, the first
    // five are dropped.
    std::vector<int> favoritas(u->favoritas.rbegin(), u->favoritas.rend());
    if (favoritas.size() > 20)
        favoritas.resize(20);

    Json j = okJson();
    j["user"] = user;
    j["top"] = ensena ? formas::canciones(s, masOidas(*u, 10)) : Json::array();
    j["recent"] = formas::canciones(s, recientes);
    j["favorites"] = ensena ? formas::canciones(s, favoritas) : Json::array();
    j["playlists"] = playlists;
    return respuestaJson(j);
}

} // namespace

// conCuenta guards the three writing routes because comentar, denunciar and escribirChat
// dereference p.usuario directly; libre would let an empty one through. The reading routes take
// either kind of caller. despachar decodes the user name after matching, so it reaches perfil in
// plain form.
void rutasComunidad(Enrutador &e, Servicio &s)
{
    e.agregar("GET", api + QStringLiteral("songs/(\\d+)/comments"), libre(s, comentarios));
    e.agregar("POST", api + QStringLiteral("songs/(\\d+)/comments"), conCuenta(s, comentar));
    e.agregar("POST", api + QStringLiteral("comments/(\\d+)/report"), conCuenta(s, denunciar));
    e.agregar("GET", api + QStringLiteral("chat"), libre(s, chat));
    e.agregar("POST", api + QStringLiteral("chat"), conCuenta(s, escribirChat));
    e.agregar("GET", api + QStringLiteral("users/([^/]+)"), libre(s, perfil));
}
