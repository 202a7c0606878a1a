#pragma once

#include "http.h"

#include <optional>
#include <string>

// Faults the tests switch on through POST /__control (loopback peers only).
// One fault set is active at a time; it applies to the requests whose path
// starts with `ruta` and, when `veces` is set, only to that many of them.
struct Fallo {
    int retrasoMs = 0; // answer this much later
    int estado = 0; // answer with this status and an HTML body instead
    QByteArray html;
    bool cortar = false; // send half the body, then close the connection
    bool sinLongitud = false; // no Content-Length; the body ends when the connection closes
    bool sinPortadas = false; // covers and avatars answer 404
    bool sinFin = false; // a 200 answer whose body never ends (until the peer closes)
    QString ruta = QStringLiteral("/");
    int veces = -1; // -1: until reset

    [[nodiscard]] bool activo() const
    {
        return retrasoMs > 0 || estado > 0 || cortar || sinLongitud || sinPortadas || sinFin;
    }
};

class Fallos {
public:
    // Applies one control order. Gives an error text when the order is
    // malformed; then nothing changes.
    [[nodiscard]] std::optional<std::string> ordenar(const Json &orden);

    // The fault for one request (counted when limited); an inactive one when
    // none applies.
    [[nodiscard]] Fallo para(const QString &ruta, bool esImagen);

    [[nodiscard]] Json describir() const;

private:
    Fallo _actual;
};
