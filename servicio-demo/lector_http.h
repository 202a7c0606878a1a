#pragma once

// Reads HTTP/1.1 requests off a byte stream, for the demo service and the
// tests' scripted server alike: one parser, one set of limits. It knows no
// sockets: the caller feeds what arrives and answers what comes out.

#include <QByteArray>
#include <QList>

#include <chrono>
#include <optional>
#include <utility>

using CabecerasHttp = QList<std::pair<QByteArray, QByteArray>>;

// The value of a header, by case-insensitive name; nothing when absent.
[[nodiscard]] std::optional<QByteArray> buscarCabecera(const CabecerasHttp &cabeceras, QByteArrayView nombre);

// One request as sent: nothing is decoded.
struct PeticionHttp {
    QByteArray metodo; // "GET", "POST", ...
    QByteArray destino; // the request target: path and query, percent-encoded
    CabecerasHttp cabeceras; // in the order sent, names as sent
    QByteArray cuerpo;

    [[nodiscard]] QByteArray ruta() const; // the target without its query
    [[nodiscard]] QByteArray consulta() const; // the query without "?"; empty when none
    [[nodiscard]] std::optional<QByteArray> cabecera(QByteArrayView nombre) const
    {
        return buscarCabecera(cabeceras, nombre);
    }
};

class LectorHttp {
public:
    struct Limites {
        qsizetype cabeceras = 64 * 1024; // request line and headers
        qsizetype cuerpo = 32 * 1024 * 1024;
        // How long a request may stay half sent before the connection is
        // answered 408 and closed (a peer that trickles or stalls).
        std::chrono::milliseconds espera {30000};
    };

    LectorHttp() = default;
    explicit LectorHttp(Limites limites) : _limites(limites) { }

    [[nodiscard]] const Limites &limites() const { return _limites; }

    void anadir(const QByteArray &datos) { _entrada += datos; }
    // The next whole request, or nothing while it is still coming or after
    // an error.
    [[nodiscard]] std::optional<PeticionHttp> siguiente();
    // Once the stream cannot be read on: the status to answer before
    // closing (400 malformed, or a TLS handshake on a plain port; 413 body
    // too large; 431 headers too large; 501 a body framing not supported).
    [[nodiscard]] int error() const { return _error; }
    // Bytes of a request not yet whole are waiting.
    [[nodiscard]] bool aMedias() const { return _error == 0 && !_entrada.isEmpty(); }

private:
    int fallar(int estado);

    Limites _limites;
    QByteArray _entrada;
    int _error = 0;
};

// "OK", "Not Found", ...
[[nodiscard]] QByteArray fraseHttp(int estado);
// The whole answer to a request that cannot be read: the status, no body,
// and "Connection: close".
[[nodiscard]] QByteArray respuestaHttpFallida(int estado);
