#pragma once

#include "http.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <string>

// The requests the service has received, for tests that count them: GET
// /__control?registro=PREFIX lists those whose path starts with PREFIX
// (empty: all), and the order {"olvidar_registro": true}
// empties the list. The control requests themselves are not kept; the
// oldest go once `capacidad` are held, the total still counts them.
class Registro {
public:
    static constexpr std::size_t capacidad = 5000;

    struct Entrada {
        std::string metodo;
        std::string ruta; // as sent, percent-encoded
        std::string consulta; // decoded, without "?"
        std::int64_t us = 0; // when it arrived, on the system's monotonic clock
    };

    void apuntar(const Peticion &p);
    void olvidar();
    // {"total": N, "peticiones": [{"metodo", "ruta", "consulta", "us"}, ...]}
    [[nodiscard]] Json describir(const QString &prefijo) const;

private:
    std::deque<Entrada> _entradas;
    std::uint64_t _total = 0;
};
