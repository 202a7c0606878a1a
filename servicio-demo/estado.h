#pragma once

#include "catalogo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// What changes while the service runs: accounts and their tokens, listens,
// favourites, ratings, playlists, comments, chat and notifications. It lives
// in memory only and starts afresh, from the seed, on every run.

struct Enlace {
    std::string nombre, tipo, valor;
};

struct Escucha {
    int cancion = 0;
    std::int64_t cuando = 0; // seconds since the epoch
};

struct Usuario {
    int id = 0;
    std::string username, displayName, email, rol = "user", bio;
    std::string hash; // libsodium password hash; empty: the account cannot sign in
    bool banner = false;
    bool ensenaMusica = true;
    std::vector<Enlace> enlaces;
    std::vector<int> favoritas; // oldest first
    std::vector<Escucha> escuchas; // oldest first
    int comentarios = 0;
};

struct Playlist {
    int id = 0;
    std::string titulo;
    std::optional<std::string> descripcion;
    int duenoId = 0;
    bool publica = true;
    bool colaborativa = false;
    std::vector<std::pair<int, int>> canciones; // (song id, id of the user who added it)
    std::set<int> seguidores;
    int seguidoresBase = 0; // followers who are not accounts of this service
    std::int64_t creada = 0;
};

struct Comentario {
    int id = 0;
    int cancion = 0;
    int usuario = 0;
    int padre = 0; // 0: a top-level comment
    std::string cuerpo;
    std::int64_t cuando = 0;
    std::vector<int> respuestas;
};

struct Mensaje {
    int id = 0;
    int usuario = 0;
    std::string cuerpo;
    std::int64_t cuando = 0;
};

struct Notificacion {
    int id = 0;
    std::string tipo, titulo, cuerpo, enlace;
    bool leida = false;
    std::int64_t cuando = 0;
};

class Estado {
public:
    // `mensajesChat` generated chat messages; 0 for one of each sample text.
    // `minimoPlaylists`: how many public community playlists at least; beyond
    // the generated ones, numbered extras are added (a large explorer).
    Estado(const Catalogo &catalogo, std::int64_t ahora, int mensajesChat = 0, int minimoPlaylists = 0);

    // Accounts. entrar checks the password against the stored hash.
    [[nodiscard]] std::optional<int> entrar(const std::string &email, const std::string &password) const;
    [[nodiscard]] std::string emitirToken(int usuario);
    [[nodiscard]] std::optional<int> usuarioDeToken(const std::string &token) const;
    void revocar(const std::string &token);
    void revocarTodos();

    [[nodiscard]] Usuario *usuario(int id);
    [[nodiscard]] const Usuario *usuario(int id) const;
    [[nodiscard]] const Usuario *usuarioPorNombre(const std::string &nombre) const;
    [[nodiscard]] const std::vector<Usuario> &usuarios() const { return _usuarios; }

    // Song counters: the generated base plus what happened during this run.
    [[nodiscard]] std::int64_t escuchas(const Cancion &c) const;
    [[nodiscard]] std::int64_t escuchasSemana(const Cancion &c) const;
    [[nodiscard]] int favoritas(const Cancion &c) const;
    [[nodiscard]] double media(const Cancion &c) const;
    [[nodiscard]] int votos(const Cancion &c) const;
    [[nodiscard]] std::optional<int> notaDe(const Cancion &c, int usuario) const;
    [[nodiscard]] bool esFavorita(int usuario, int cancion) const;

    void contarEscucha(const Cancion &c, std::optional<int> usuario, std::int64_t ahora);
    bool alternarFavorita(int usuario, const Cancion &c); // gives the new state
    void valorar(int usuario, const Cancion &c, int nota);

    int nuevoId() { return ++_ultimoId; }

    std::map<int, Playlist> playlists;
    std::map<int, Comentario> comentarios;
    std::unordered_map<int, std::vector<int>> comentariosDe; // song -> top-level comment ids
    std::set<std::pair<int, int>> denuncias; // (comment, user)
    std::vector<Mensaje> chat;
    std::unordered_map<int, std::vector<Notificacion>> avisos; // user -> newest last

private:
    void generar(std::int64_t ahora);
    void sumarPlaylists(std::int64_t ahora, int cuantas);

    const Catalogo &_catalogo;
    int _mensajesChat = 0;
    std::vector<Usuario> _usuarios;
    std::unordered_map<std::string, int> _tokens; // hash of the token -> user
    std::vector<std::int64_t> _escuchasExtra, _semanaExtra;
    std::vector<int> _favoritasExtra;
    std::unordered_map<int, std::map<int, int>> _notas; // song -> user -> score
    int _ultimoId = 0;
};
