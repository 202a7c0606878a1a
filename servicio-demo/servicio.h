#pragma once

#include "catalogo.h"
#include "estado.h"
#include "fallos.h"
#include "medios.h"
#include "registro.h"
#include "rutas.h"

#include <cstdint>
#include <map>
#include <string>

struct Opciones {
    quint16 puerto = 8765;
    std::uint64_t semilla = 1;
    int canciones = 300;
    int playlists = 0; // public community playlists at least (0: as generated)
    QString cache;
    std::string versionPublicada = "1.2.2";
    int mensajesChat = 0; // generated chat messages; 0: one of each sample text
    int chatUltimos = 50; // how many of the newest a full chat load gives
    // Not empty: names and titles carry markup and picture tags pointing
    // at this origin (a hostile catalogue, for tests).
    std::string hostil;
};

// Everything one run of the service holds, shared by the route families.
class Servicio {
public:
    explicit Servicio(const Opciones &o);

    // Absolute address on this service: the origin followed by the path.
    [[nodiscard]] std::string url(const std::string &ruta) const { return origen + ruta; }
    [[nodiscard]] static std::int64_t ahora();

    Catalogo catalogo;
    Estado estado;
    Medios medios;
    Fallos fallos;
    Registro registro;
    Enrutador rutas;
    std::string origen; // set once the port is known
    std::string versionPublicada;
    const std::string versionInicial;
    const int chatUltimos;
    // Requests answered so far, by path (without the query), for tests that
    // check what the program asked; GET /__control shows them.
    std::map<std::string, int> peticiones;
};
