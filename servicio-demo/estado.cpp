/*
 * Fills an in-memory service with seeded sample data, then keeps it current as people sign in,
 * listen, mark favourites and rate. The constructor sizes the per-song counters, runs generar and
 * only then tops up the playlists. A user's id is its position in _usuarios plus one, and a song's
 * id is its position in the catalogue plus one; both are turned straight into indexes, so neither
 * list may be reordered. Song figures add what happened during the run to the catalogue's base.
 * Tokens go through the same hash when issued, looked up and revoked.
 */
#include "estado.h"

#include "aleatorio.h"
#include "textos.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <sodium.h>

namespace {

constexpr std::int64_t dia = 86400;

// The key of _tokens, so the map never holds a token itself. The hash takes no key and no salt:
// the same token must give the same text every time, or lookups would miss.
std::string hashDeToken(const std::string &token)
{
    unsigned char h[crypto_generichash_BYTES];
    crypto_generichash(
        h, sizeof h, reinterpret_cast<const unsigned char *>(token.data()), token.size(), nullptr, 0);
    char hex[crypto_generichash_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, h, sizeof h);
    return hex;
}

// The text carries its own random salt and cost settings, so checking needs nothing else, and
// equal passwords give different hashes. A failure, such as too little memory, gives an empty
// text, which entrar reads as an account that cannot sign in.
std::string hashDePassword(const std::string &password)
{
    char h[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(h, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return h;
}

std::string minusculas(std::string s)
{
    // The parameter is unsigned char because tolower is undefined for negative values, which the
    // bytes of accented UTF-8 letters can be. It works byte by byte, so it does not fold accents.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string recortar(const std::string &s)
{
    // For " a b " the first kept position is 1 and the last 3, so substr(1, 3) gives "a b". A
    // blank text has no first position and must leave early, as substr would throw on npos.
    auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return {};
    auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

} // namespace

Estado::Estado(const Catalogo &catalogo, std::int64_t ahora, int mensajesChat, int minimoPlaylists)
    : _catalogo(catalogo), _mensajesChat(mensajesChat)
{
    // One slot per song, at id - 1. They start at zero even though generar creates favourites and
    // listens: those fill the users' lists without moving these counters.
    const auto n = catalogo.canciones().size();
    _escuchasExtra.assign(n, 0);
    _semanaExtra.assign(n, 0);
    _favoritasExtra.assign(n, 0);
    generar(ahora);
    // The demo account's own public playlists count too. With 40 public ones and a minimum of 100,
    // 60 are added; private ones do not count towards the minimum.
    const auto publicas =
        std::count_if(playlists.begin(), playlists.end(), [](const auto &par) { return par.second.publica; });
    if (minimoPlaylists > publicas)
        sumarPlaylists(ahora, minimoPlaylists - int(publicas));
}

// After everything else and from a generator of their own, so the rest of
// the generated state is the same with or without them.
void Estado::sumarPlaylists(std::int64_t ahora, int cuantas)
{
    Aleatorio r(semillaDe(_catalogo.semilla(), 7));
    const int total = int(_catalogo.canciones().size());
    const int nUsuarios = int(_usuarios.size());
    const auto &titulos = textos::titulosPlaylist();
    for (int k = 0; k < cuantas; ++k) {
        Playlist p;
        p.id = nuevoId();
        // The suffix starts at 2 because generar already used each plain title once. With 20
        // titles, k = 45 takes title 5 and 45 / 20 + 2, that is "(4)".
        p.titulo = titulos[std::size_t(k) % titulos.size()] + " ("
            + std::to_string(k / int(titulos.size()) + 2) + ")";
        p.duenoId = r.entero(2, nUsuarios);
        p.creada = ahora - r.entero(1, 700) * dia;
        // n counts draws, not songs: ten draws with two repeats give eight songs. The loop also
        // ends once every song is in.
        std::set<int> dentro;
        for (int n = r.entero(4, 30); n > 0 && int(dentro.size()) < total; --n) {
            const int id = r.entero(1, total);
            if (dentro.insert(id).second)
                p.canciones.emplace_back(id, p.duenoId);
        }
        // The exponential makes small followings common and large ones rare: a draw of 0.5 gives
        // exp(3), 20 followers, and one of 0.9 gives 221.
        p.seguidoresBase = int(std::exp(r.real() * 6.0));
        const int id = p.id;
        playlists[id] = std::move(p);
    }
}

// Every step draws from the same generator and the same id counter, so adding, removing or moving
// a draw changes all the data generated after it. Accounts come first because the later steps
// refer to them by id.
void Estado::generar(std::int64_t ahora)
{
    Aleatorio r(semillaDe(_catalogo.semilla(), 2));
    const auto &canciones = _catalogo.canciones();
    const int total = int(canciones.size());

    // The three accounts that can sign in share the demo password; the
    // hashes are made in parallel because each one takes a fifth of a second.
    struct Cuenta {
        const char *username, *nombre, *email, *rol, *bio;
    };
    const Cuenta cuentas[] = {
        {"demo", "Demo Brisalumen", "demo@brisalumen.test", "user",
            "La cuenta de demostración de Brisalumen Music. Openings por la mañana, bandas sonoras por la "
            "noche."},
        {"admin", "Administración", "admin@brisalumen.test", "admin", "Equipo de Brisalumen Music."},
        {"kana_modera", "Kana (moderación)", "moderacion@brisalumen.test", "moderator",
            "Moderadora del chat. Sed amables 💙"},
    };
    // The async policy starts each hash at once; a deferred one would only run at its get().
    // Results are read by index, so each hash stays with its account.
    std::vector<std::future<std::string>> hashes;
    for (std::size_t i = 0; i < std::size(cuentas); ++i)
        hashes.push_back(std::async(std::launch::async, hashDePassword, std::string("brisalumen")));
    for (std::size_t i = 0; i < std::size(cuentas); ++i) {
        Usuario u;
        // The table's order fixes the ids: demo is 1, admin 2 and the moderator 3. Later steps
        // rely on this with tests such as id == 1 and draws that start at 2 or 4.
        u.id = int(_usuarios.size()) + 1;
        u.username = cuentas[i].username;
        u.displayName = cuentas[i].nombre;
        u.email = cuentas[i].email;
        u.rol = cuentas[i].rol;
        u.bio = cuentas[i].bio;
        u.hash = hashes[i].get();
        u.banner = i == 0;
        _usuarios.push_back(std::move(u));
    }
    _usuarios[0].enlaces = {{"YouTube", "youtube", "https://www.youtube.com/@brisalumen-demo"},
        {"Discord", "discord", "demo#2014"}, {"Web", "web", "https://brisalumen.test"}};
    // These accounts get no hash, so entrar passes over them; they exist as authors, owners and
    // followers.
    for (const auto &b : textos::usuarios()) {
        Usuario u;
        u.id = int(_usuarios.size()) + 1;
        u.username = b.username;
        u.displayName = b.nombre;
        u.email = std::string(b.username) + "@correo.test";
        u.bio = b.bio;
        u.banner = r.moneda(0.4);
        u.ensenaMusica = r.moneda(0.85);
        if (r.moneda(0.5))
            u.enlaces.push_back({"Instagram", "instagram", "https://instagram.com/" + u.username});
        if (r.moneda(0.3))
            u.enlaces.push_back({"TikTok", "tiktok", "https://tiktok.com/@" + u.username});
        _usuarios.push_back(std::move(u));
    }
    // With no songs there is no valid id to draw, so an empty catalogue leaves the accounts and
    // nothing else: no playlists, comments, chat or notifications.
    if (total == 0)
        return;

    auto cancionAlAzar = [&]() { return r.entero(1, total); };

    // Favourites and listening history, oldest first. The demo account
    // listens on most days for over a year, so its summary has two years.
    for (auto &u : _usuarios) {
        const bool demo = u.id == 1;
        // Capped at the number of songs: the loop below wants that many different ones and would
        // never end if there were fewer.
        int nFav = demo ? std::min(25, total) : std::min(r.entero(3, 30), total);
        std::set<int> vistas;
        while (int(u.favoritas.size()) < nFav) {
            int id = cancionAlAzar();
            if (vistas.insert(id).second)
                u.favoritas.push_back(id);
        }
        const int dias = demo ? 420 : (u.id <= 3 ? 60 : r.entero(30, 300));
        const double probDia = demo ? 0.7 : 0.35;
        for (int d = dias; d >= 0; --d) {
            if (!r.moneda(probDia))
                continue;
            int veces = r.entero(1, demo ? 9 : 5);
            // Each day's session starts 1 to 12 hours before that day's mark, and every play moves
            // t on by the song's length and a pause. Today's session can run past now: starting
            // 3600 s ago with steps of 500 s, the eighth play would fall 400 s ahead, so it is
            // dropped.
            std::int64_t t = ahora - d * dia - r.entero(3600, 12 * 3600);
            for (int k = 0; k < veces; ++k) {
                int id = (!u.favoritas.empty() && r.moneda(0.45)) ? r.elegir(u.favoritas) : cancionAlAzar();
                t += canciones[std::size_t(id - 1)].duracion + r.entero(0, 600);
                if (t < ahora)
                    u.escuchas.push_back({id, t});
            }
        }
    }

    // Ratings of the demo account, so its song pages show an own score.
    for (int k = 0; k < std::min(10, total); ++k)
        _notas[cancionAlAzar()][1] = r.entero(5, 10);

    // Community playlists, then the demo account's own.
    const int nUsuarios = int(_usuarios.size());
    // Returns a reference into the map, which stays valid while more playlists are added, because
    // a std::map does not move its elements.
    auto nuevaPlaylist = [&](int dueno, const std::string &titulo, bool publica, bool colaborativa,
                             int n) -> Playlist & {
        Playlist p;
        p.id = nuevoId();
        p.titulo = titulo;
        const auto &d = r.elegir(textos::descripcionesPlaylist());
        // An empty sample leaves the description unset, which is not the same as an empty text.
        if (!d.empty())
            p.descripcion = d;
        p.duenoId = dueno;
        p.publica = publica;
        p.colaborativa = colaborativa;
        p.creada = ahora - r.entero(1, 500) * dia;
        std::set<int> dentro;
        for (int k = 0; k < n && int(dentro.size()) < total; ++k) {
            int id = cancionAlAzar();
            if (dentro.insert(id).second)
                p.canciones.emplace_back(id, dueno);
        }
        p.seguidoresBase = publica ? int(std::exp(r.real() * 7.5)) : 0;
        int id = p.id;
        playlists[id] = std::move(p);
        return playlists[id];
    };
    const auto &titulos = textos::titulosPlaylist();
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        int dueno = r.entero(2, nUsuarios);
        Playlist &p = nuevaPlaylist(dueno, titulos[i], r.moneda(0.92), r.moneda(0.15), r.entero(6, 40));
        if (p.publica) {
            // Followers start at id 4, leaving out the accounts that can sign in. Repeated draws
            // and the owner are passed over, so fewer may follow than were drawn.
            for (int k = r.entero(0, 4); k > 0; --k) {
                int seguidor = r.entero(4, nUsuarios);
                if (seguidor != p.duenoId)
                    p.seguidores.insert(seguidor);
            }
        }
    }
    // The demo account follows the first two public playlists of others.
    int seguidas = 0;
    for (auto &[id, p] : playlists) {
        if (seguidas < 2 && p.publica && p.duenoId != 1) {
            p.seguidores.insert(1);
            ++seguidas;
        }
    }
    nuevaPlaylist(1, "Mis favoritas de Orvel", true, false, 14);
    nuevaPlaylist(1, "Para el tren de vuelta", false, false, 8);
    Playlist &colab = nuevaPlaylist(1, "Colaborativa de la comunidad", true, true, 6);
    colab.descripcion = "Añade lo que quieras (y quita solo lo tuyo).";
    // Five tries to add songs in other users' names, so the playlist mixes entries of its owner
    // and of others. A song already there is skipped, not replaced.
    for (int k = 0; k < 5; ++k) {
        int id = cancionAlAzar();
        if (std::none_of(
                colab.canciones.begin(), colab.canciones.end(), [&](auto &e) { return e.first == id; }))
            colab.canciones.emplace_back(id, r.entero(4, nUsuarios));
    }

    // Comments: popular songs get more; a few are the demo account's.
    for (const auto &c : canciones) {
        int n = c.escuchasBase > 50000 ? r.entero(1, 5) : (r.moneda(0.45) ? r.entero(1, 2) : 0);
        for (int k = 0; k < n; ++k) {
            Comentario co;
            // The id is taken before the replies are made because each one stores it in padre. The
            // comment itself is stored last, once respuestas is complete, since storing moves it
            // away.
            co.id = nuevoId();
            co.cancion = c.id;
            co.usuario = r.moneda(0.08) ? 1 : r.entero(2, nUsuarios);
            co.cuerpo = r.elegir(textos::comentarios());
            co.cuando = ahora - r.entero(600, 200 * int(dia));
            for (int m = r.moneda(0.35) ? r.entero(1, 2) : 0; m > 0; --m) {
                Comentario re;
                re.id = nuevoId();
                re.cancion = c.id;
                re.usuario = r.entero(2, nUsuarios);
                re.padre = co.id;
                re.cuerpo = r.elegir(textos::respuestas());
                // Capped at a minute before now, so no reply lies in the future. Its comment is at
                // least 600 s old, so the reply still comes later.
                re.cuando = std::min(ahora - 60, co.cuando + r.entero(60, 5 * int(dia)));
                co.respuestas.push_back(re.id);
                ++_usuarios[std::size_t(re.usuario - 1)].comentarios;
                comentarios[re.id] = std::move(re);
            }
            ++_usuarios[std::size_t(co.usuario - 1)].comentarios;
            comentariosDe[c.id].push_back(co.id);
            comentarios[co.id] = std::move(co);
        }
    }

    // The community chat, oldest first: the sample texts over the last two
    // days, or as many messages as asked, reaching until about now (the
    // gaps below average some 4,900 s).
    const auto &muestras = textos::mensajesChat();
    const std::size_t nChat = _mensajesChat > 0 ? std::size_t(_mensajesChat) : muestras.size();
    std::int64_t t = _mensajesChat > 0 ? ahora - std::int64_t(nChat) * 4900 : ahora - 2 * dia;
    for (std::size_t i = 0; i < nChat; ++i) {
        const auto &texto = muestras[i % muestras.size()];
        Mensaje m;
        m.id = nuevoId();
        m.usuario = r.entero(2, nUsuarios);
        m.cuerpo = texto;
        // The average gap is 0.4 × 115 + 0.6 × 8100, about 4,906 s, which the starting point above
        // relies on; change both together.
        t += r.moneda(0.4) ? r.entero(30, 200) : r.entero(1800, 4 * 3600);
        // Long gaps can carry t past now. Those messages then share the time two minutes ago, and
        // the list still never goes back in time.
        m.cuando = std::min(t, ahora - 120);
        chat.push_back(std::move(m));
    }

    // Notifications of the demo account: three read, three not.
    const int alguna = cancionAlAzar();
    // The highest id belongs to the playlist created last, the collaborative one that the
    // notification names. Creating another after it would send the link elsewhere.
    const int suPlaylist = playlists.rbegin()->first;
    const std::vector<Notificacion> base = {
        {0, "new_song", "Nueva canción en el catálogo",
            "Ya puedes escuchar «" + canciones[std::size_t(alguna - 1)].titulo + "».",
            "/song/" + std::to_string(alguna), true, ahora - 9 * dia},
        {0, "playlist_follow", "hoshi_fan sigue tu playlist",
            "«Colaborativa de la comunidad» tiene un seguidor nuevo.",
            "/playlist/" + std::to_string(suPlaylist), true, ahora - 6 * dia},
        {0, "podcast_reply", "Respuesta en el podcast", "Hemos leído tu pregunta en el episodio 42.",
            "/podcast", true, ahora - 4 * dia},
        {0, "comment_reply", "orvel_lover ha respondido a tu comentario", "«¡Totalmente de acuerdo!»",
            "/song/" + std::to_string(alguna), false, ahora - 2 * dia},
        {0, "follow", "sakurako92 ha empezado a seguirte", "", "/u/sakurako92", false, ahora - 5 * 3600},
        {0, "announcement", "Tu resumen del año está listo", "Tus minutos, tu canción número 1 y tu racha.",
            "", false, ahora - 1800},
    };
    for (auto n : base) {
        n.id = nuevoId();
        avisos[1].push_back(std::move(n));
    }
}

// Case and outer blanks of the email do not matter. The first account with that email and a hash
// decides: a wrong password ends the search, with the same empty result as an unknown email.
std::optional<int> Estado::entrar(const std::string &email, const std::string &password) const
{
    const std::string buscado = minusculas(recortar(email));
    for (const auto &u : _usuarios) {
        if (u.hash.empty() || minusculas(u.email) != buscado)
            continue;
        if (crypto_pwhash_str_verify(u.hash.c_str(), password.data(), password.size()) == 0)
            return u.id;
        return std::nullopt;
    }
    return std::nullopt;
}

// The caller gets the only copy of the token: 32 random bytes as 43 URL-safe characters. A user
// may hold several at once, each valid until revoked.
std::string Estado::emitirToken(int usuario)
{
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    char texto[sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(texto, sizeof texto, bytes, sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    std::string token = texto;
    _tokens[hashDeToken(token)] = usuario;
    return token;
}

std::optional<int> Estado::usuarioDeToken(const std::string &token) const
{
    if (token.empty())
        return std::nullopt;
    auto it = _tokens.find(hashDeToken(token));
    if (it == _tokens.end())
        return std::nullopt;
    return it->second;
}

void Estado::revocar(const std::string &token)
{
    // Ends this token alone; the user's others keep working. An unknown one changes nothing.
    _tokens.erase(hashDeToken(token));
}

void Estado::revocarTodos()
{
    _tokens.clear();
}

Usuario *Estado::usuario(int id)
{
    // The list grows only during generar, so the pointer stays good after construction.
    return id >= 1 && id <= int(_usuarios.size()) ? &_usuarios[std::size_t(id - 1)] : nullptr;
}

const Usuario *Estado::usuario(int id) const
{
    return id >= 1 && id <= int(_usuarios.size()) ? &_usuarios[std::size_t(id - 1)] : nullptr;
}

const Usuario *Estado::usuarioPorNombre(const std::string &nombre) const
{
    // Exact usernames are tried over the whole list first, so an earlier account's display name
    // cannot hide a later account's username.
    for (const auto &u : _usuarios) {
        if (u.username == nombre)
            return &u;
    }
    // Playlists name their owner by display name; let that find the profile too.
    const std::string buscado = minusculas(recortar(nombre));
    for (const auto &u : _usuarios) {
        if (minusculas(u.username) == buscado || minusculas(u.displayName) == buscado)
            return &u;
    }
    return nullptr;
}

std::int64_t Estado::escuchas(const Cancion &c) const
{
    return c.escuchasBase + _escuchasExtra[std::size_t(c.id - 1)];
}

std::int64_t Estado::escuchasSemana(const Cancion &c) const
{
    return c.semanaBase + _semanaExtra[std::size_t(c.id - 1)];
}

int Estado::favoritas(const Cancion &c) const
{
    // Removing a generated favourite takes the extra to -1, since it was never added there; with a
    // base of 0 the sum would be negative.
    return std::max(0, c.favoritasBase + _favoritasExtra[std::size_t(c.id - 1)]);
}

double Estado::media(const Cancion &c) const
{
    double suma = c.sumaNotasBase;
    int n = c.notasBase;
    auto it = _notas.find(c.id);
    if (it != _notas.end()) {
        for (const auto &[u, nota] : it->second) {
            suma += nota;
            ++n;
        }
    }
    // Rounded to two decimals: a base of 40 over 5 votes plus a 9 and a 10 gives 59 / 7, shown as
    // 8.43. Without votes it gives 0 rather than dividing by zero.
    return n == 0 ? 0.0 : double(std::lround(suma / n * 100.0)) / 100.0;
}

int Estado::votos(const Cancion &c) const
{
    auto it = _notas.find(c.id);
    // One entry per user, so rating again does not add a vote.
    return c.notasBase + (it == _notas.end() ? 0 : int(it->second.size()));
}

std::optional<int> Estado::notaDe(const Cancion &c, int usuario) const
{
    auto it = _notas.find(c.id);
    if (it == _notas.end())
        return std::nullopt;
    auto jt = it->second.find(usuario);
    if (jt == it->second.end())
        return std::nullopt;
    return jt->second;
}

bool Estado::esFavorita(int usuario, int cancion) const
{
    const Usuario *u = this->usuario(usuario);
    return u && std::find(u->favoritas.begin(), u->favoritas.end(), cancion) != u->favoritas.end();
}

// An anonymous listen moves both counters but enters no history. History is appended, so calls
// must come in time order to keep it oldest first.
void Estado::contarEscucha(const Cancion &c, std::optional<int> usuario, std::int64_t ahora)
{
    ++_escuchasExtra[std::size_t(c.id - 1)];
    ++_semanaExtra[std::size_t(c.id - 1)];
    if (usuario) {
        if (Usuario *u = this->usuario(*usuario))
            u->escuchas.push_back({c.id, ahora});
    }
}

// The user's list and the song's counter change together. An unknown user changes nothing and
// gives false, as a removal does.
bool Estado::alternarFavorita(int usuario, const Cancion &c)
{
    Usuario *u = this->usuario(usuario);
    if (!u)
        return false;
    auto it = std::find(u->favoritas.begin(), u->favoritas.end(), c.id);
    if (it != u->favoritas.end()) {
        u->favoritas.erase(it);
        --_favoritasExtra[std::size_t(c.id - 1)];
        return false;
    }
    u->favoritas.push_back(c.id);
    ++_favoritasExtra[std::size_t(c.id - 1)];
    return true;
}

void Estado::valorar(int usuario, const Cancion &c, int nota)
{
    // A second rating replaces the first; media adds up the scores on each call, so it shows at
    // once.
    _notas[c.id][usuario] = nota;
}
