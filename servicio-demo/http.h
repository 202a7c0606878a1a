#pragma once

#include "lector_http.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

using Json = nlohmann::ordered_json;

// One request, copied out of the HTTP server so that it can outlive the
// call that delivered it (delayed answers, audio made in the background).
struct Peticion {
    QByteArray metodo; // "GET", "POST", ...
    QString ruta; // the path as sent, percent-encoded
    QUrlQuery consulta;
    CabecerasHttp cabeceras;
    QByteArray cuerpo;
    bool deLoopback = false;
    QStringList capturas; // groups of the route's pattern, percent-decoded
    std::optional<int> usuario; // the signed-in account, when the token is valid
    std::string token; // the bearer token as sent, or empty

    [[nodiscard]] QByteArray cabecera(const QByteArray &nombre) const;
    [[nodiscard]] std::optional<QString> parametro(const QString &nombre) const;
    [[nodiscard]] int capturaEntera(int i) const; // 0 when it is not a number
    [[nodiscard]] bool esHead() const { return metodo == "HEAD"; }
};

struct Respuesta {
    int estado = 200;
    QByteArray tipo = "application/json; charset=utf-8";
    QByteArray cuerpo;
    QList<QPair<QByteArray, QByteArray>> cabeceras;

    void poner(const QByteArray &nombre, const QByteArray &valor)
    {
        cabeceras.append(qMakePair(nombre, valor));
    }
};

// The service's convention: {"ok": true, ...} and {"ok": false, "error": "…"}.
[[nodiscard]] Json okJson();
[[nodiscard]] Respuesta respuestaJson(const Json &j, int estado = 200);
[[nodiscard]] Respuesta respuestaError(int estado, const std::string &mensaje);
[[nodiscard]] Respuesta respuestaTexto(int estado, const QByteArray &tipo, const QByteArray &cuerpo);

// The JSON body of a POST: an object, or none when it is missing or broken.
[[nodiscard]] std::optional<Json> cuerpoJson(const Peticion &p);

// A JSON integer that fits an int, or none (texts, reals, huge numbers).
[[nodiscard]] std::optional<int> enteroDe(const Json &v);
