#include "http.h"

#include <QUrl>

#include <limits>

QByteArray Peticion::cabecera(const QByteArray &nombre) const
{
    for (const auto &[k, v] : cabeceras) {
        if (k.compare(nombre, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

std::optional<QString> Peticion::parametro(const QString &nombre) const
{
    if (!consulta.hasQueryItem(nombre))
        return std::nullopt;
    return consulta.queryItemValue(nombre, QUrl::FullyDecoded);
}

int Peticion::capturaEntera(int i) const
{
    if (i < 0 || i >= capturas.size())
        return 0;
    bool ok = false;
    int v = capturas[i].toInt(&ok);
    return ok ? v : 0;
}

Json okJson()
{
    Json j = Json::object();
    j["ok"] = true;
    return j;
}

Respuesta respuestaJson(const Json &j, int estado)
{
    Respuesta r;
    r.estado = estado;
    r.cuerpo = QByteArray::fromStdString(j.dump(-1, ' ', false, Json::error_handler_t::replace));
    return r;
}

Respuesta respuestaError(int estado, const std::string &mensaje)
{
    Json j = Json::object();
    j["ok"] = false;
    j["error"] = mensaje;
    return respuestaJson(j, estado);
}

Respuesta respuestaTexto(int estado, const QByteArray &tipo, const QByteArray &cuerpo)
{
    Respuesta r;
    r.estado = estado;
    r.tipo = tipo;
    r.cuerpo = cuerpo;
    return r;
}

std::optional<Json> cuerpoJson(const Peticion &p)
{
    if (p.cuerpo.trimmed().isEmpty())
        return Json::object();
    Json j = Json::parse(p.cuerpo.constData(), p.cuerpo.constData() + p.cuerpo.size(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    return j;
}

std::optional<int> enteroDe(const Json &v)
{
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
            ? std::optional(int(v.get<std::uint64_t>()))
            : std::nullopt;
    if (!v.is_number_integer())
        return std::nullopt;
    const auto n = v.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(n);
}

QByteArray frase(int estado)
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
    case 409:
        return "Conflict";
    case 416:
        return "Range Not Satisfiable";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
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
