/*
 * Cuts whole HTTP/1 requests out of a growing byte buffer. The caller appends bytes with anadir
 * and then calls siguiente until it returns nothing, since one read may hold several requests.
 * Nothing means either that more bytes are needed or that the stream has failed, and error() tells
 * which. A failure is final: the reader has no way back, and the caller answers with
 * respuestaHttpFallida and closes.
 */
#include "lector_http.h"

#include <algorithm>

QByteArray PeticionHttp::ruta() const
{
    const qsizetype q = destino.indexOf('?');
    return q < 0 ? destino : destino.left(q);
}

QByteArray PeticionHttp::consulta() const
{
    const qsizetype q = destino.indexOf('?');
    return q < 0 ? QByteArray() : destino.mid(q + 1);
}

// The first match in the order sent wins when a header is repeated.
std::optional<QByteArray> buscarCabecera(const CabecerasHttp &cabeceras, QByteArrayView nombre)
{
    for (const auto &[n, v] : cabeceras) {
        if (n.compare(nombre, Qt::CaseInsensitive) == 0)
            return v;
    }
    return std::nullopt;
}

// Dropping the buffer frees the bytes and, with the error set, makes aMedias false.
int LectorHttp::fallar(int estado)
{
    _error = estado;
    _entrada.clear();
    return estado;
}

std::optional<PeticionHttp> LectorHttp::siguiente()
{
    if (_error != 0)
        return std::nullopt;
    // Blank lines between requests are allowed.
    while (_entrada.startsWith("\r\n"))
        _entrada.remove(0, 2);
    if (_entrada.isEmpty())
        return std::nullopt;
    // Every method is upper-case letters: anything else (a TLS ClientHello,
    // say) is not HTTP and gets a plain 400 at once.
    const char c = _entrada.front();
    if (c < 'A' || c > 'Z') {
        fallar(400);
        return std::nullopt;
    }
    const qsizetype finCabeceras = _entrada.indexOf("\r\n\r\n");
    if (finCabeceras < 0) {
        // Checked while the end of the headers has not arrived, so a peer that never sends it
        // cannot grow the buffer without bound.
        if (_entrada.size() > _limites.cabeceras)
            fallar(431);
        return std::nullopt;
    }
    if (finCabeceras > _limites.cabeceras) {
        fallar(431);
        return std::nullopt;
    }

    PeticionHttp p;
    // Splitting on the line feed leaves a carriage return on each line, which trimmed removes.
    const QList<QByteArray> lineas = _entrada.left(finCabeceras).split('\n');
    const QList<QByteArray> inicio = lineas.value(0).trimmed().split(' ');
    // Exactly three parts are required, so a doubled space yields an empty fourth part and a 400.
    // Targets must start with a slash, which excludes absolute addresses and "*".
    if (inicio.size() != 3 || !inicio.at(1).startsWith('/') || !inicio.at(2).startsWith("HTTP/1.")) {
        fallar(400);
        return std::nullopt;
    }
    p.metodo = inicio.at(0);
    p.destino = inicio.at(1);
    for (qsizetype k = 1; k < lineas.size(); ++k) {
        const QByteArray linea = lineas[k].trimmed();
        const qsizetype dos = linea.indexOf(':');
        // Covers both a missing colon (-1) and an empty name (0).
        if (dos <= 0) {
            fallar(400);
            return std::nullopt;
        }
        p.cabeceras.append({linea.left(dos).trimmed(), linea.mid(dos + 1).trimmed()});
    }
    if (p.cabecera("Transfer-Encoding")) {
        fallar(501); // chunked uploads are not read
        return std::nullopt;
    }
    qsizetype longitud = 0;
    if (const auto valor = p.cabecera("Content-Length")) {
        bool ok = false;
        longitud = valor->toLongLong(&ok);
        // toLongLong also takes a sign, so "+5" would pass without the digits check.
        if (!ok || longitud < 0
            || !std::all_of(valor->cbegin(), valor->cend(), [](char d) { return d >= '0' && d <= '9'; })) {
            fallar(400);
            return std::nullopt;
        }
    }
    // Decided from the declared length, before waiting for the body, so an oversized upload is
    // refused early.
    if (longitud > _limites.cuerpo) {
        fallar(413);
        return std::nullopt;
    }
    // Nothing has been removed yet, so the next call parses the headers again. With headers ending
    // at 40 and a length of 10, 54 bytes are needed: 4 are the blank line's.
    if (_entrada.size() < finCabeceras + 4 + longitud)
        return std::nullopt;
    p.cuerpo = _entrada.mid(finCabeceras + 4, longitud);
    // Bytes past this request stay for the next call.
    _entrada.remove(0, finCabeceras + 4 + longitud);
    return p;
}

QByteArray fraseHttp(int estado)
{
    switch (estado) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 413:
        return "Content Too Large";
    case 416:
        return "Range Not Satisfiable";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "Status";
    }
}

// The zero length tells the peer that no body follows.
QByteArray respuestaHttpFallida(int estado)
{
    return "HTTP/1.1 " + QByteArray::number(estado) + ' ' + fraseHttp(estado)
        + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}
