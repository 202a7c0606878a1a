#pragma once

#include "catalogo.h"
#include "estado.h"
#include "fallos.h"
#include "medios.h"
#include "rutas.h"

#include <cstdint>
#include <string>

struct Opciones {
    quint16 puerto = 8765;
    std::uint64_t semilla = 1;
    int canciones = 300;
    QString cache;
    std::string versionPublicada = "1.2.2";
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
    Enrutador rutas;
    std::string origen; // set once the port is known
    std::string versionPublicada;
    const std::string versionInicial;
};
