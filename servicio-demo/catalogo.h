#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The generated, read-only part of the service: works, artists, albums and
// songs. Everything that changes while the service runs lives in Estado.
struct Obra {
    int id = 0;
    std::string nombre;
    std::string color;
    bool pelicula = false;
    int anio = 0;
    int canciones = 0;
};

struct Artista {
    int id = 0;
    std::string nombre;
    int canciones = 0;
    int masEscuchada = 0; // song id whose cover stands for the artist
};

struct Album {
    int id = 0;
    std::string titulo;
    int obraId = 0;
    int anio = 0;
    std::string color;
    std::string descripcion;
    std::vector<int> canciones; // track order
};

struct Cancion {
    int id = 0;
    std::string titulo;
    int artistaId = 0;
    std::string tipo;
    int anio = 0;
    std::string episodioTexto; // "1–24" style; empty when none
    int episodioNumero = 0; // sent as a number when > 0 and there is no text
    int obraId = 0;
    int albumId = 0; // 0: a single
    std::string color;
    int duracion = 0;
    std::uint64_t semilla = 0;
    std::int64_t escuchasBase = 0;
    std::int64_t semanaBase = 0;
    int favoritasBase = 0;
    int sumaNotasBase = 0;
    int notasBase = 0;
    std::uint8_t idiomas = 0; // bit set of Idioma
    std::string clave; // folded title, artist and work for search
};

enum Idioma : std::uint8_t { Ja = 1, Romaji = 2, Es = 4, En = 8 };

class Catalogo {
public:
    Catalogo(std::uint64_t semilla, int canciones);

    [[nodiscard]] std::uint64_t semilla() const { return _semilla; }
    [[nodiscard]] const std::vector<Obra> &obras() const { return _obras; }
    [[nodiscard]] const std::vector<Artista> &artistas() const { return _artistas; }
    [[nodiscard]] const std::vector<Album> &albumes() const { return _albumes; }
    [[nodiscard]] const std::vector<Cancion> &canciones() const { return _canciones; }

    // Lookups by id; nullptr when there is none.
    [[nodiscard]] const Cancion *cancion(int id) const;
    [[nodiscard]] const Album *album(int id) const;
    [[nodiscard]] const Obra *obra(int id) const;
    [[nodiscard]] const Artista *artista(int id) const;
    [[nodiscard]] const Artista *artistaPorNombre(const std::string &nombre) const;

    // Rewrites song and album titles and artist names with markup, entity
    // and picture tags whose addresses point at `canario`.
    void contaminar(const std::string &canario);

private:
    void generar(int canciones);

    std::uint64_t _semilla;
    std::vector<Obra> _obras;
    std::vector<Artista> _artistas;
    std::vector<Album> _albumes;
    std::vector<Cancion> _canciones;
};

// Lower case without accents, for search: "Réquiem" and "requiem" meet.
[[nodiscard]] std::string plegar(const std::string &texto);
