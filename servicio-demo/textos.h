#pragma once

#include <string>
#include <vector>

// Word banks of the invented franchise (Detective Orvel, music by Ilario
// Menvel): works, artists, song titles, users, comments and lyric lines.
namespace textos {

struct ObraBase {
    const char *nombre;
    const char *color;
    bool pelicula;
    int anio;
};

struct Verso {
    const char *ja;
    const char *romaji;
    const char *es;
    const char *en;
};

struct UsuarioBase {
    const char *username;
    const char *nombre;
    const char *bio;
};

const std::vector<ObraBase> &obras();
const std::vector<std::string> &grupos(); // openings
const std::vector<std::string> &cantantes(); // endings
const std::vector<std::string> &personajes(); // character songs: "Name (CV: Actor)"
const std::vector<std::string> &compositores(); // soundtrack
const std::vector<std::string> &tituloInicio();
const std::vector<std::string> &tituloFinal();
const std::vector<std::string> &tituloEs();
const std::vector<std::string> &lugares();
const std::vector<std::string> &pistasOst();
const std::vector<std::string> &variantesOst();
const std::vector<Verso> &versos();
const std::vector<UsuarioBase> &usuarios();
const std::vector<std::string> &comentarios();
const std::vector<std::string> &respuestas();
const std::vector<std::string> &mensajesChat();
const std::vector<std::string> &titulosPlaylist();
const std::vector<std::string> &descripcionesPlaylist();

} // namespace textos
