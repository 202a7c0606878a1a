/*
 * Gives handlers lenient readers for a request's headers, query, captures and JSON body, and
 * builds the answers in the service's one JSON shape. Bad input comes back as an empty value, zero
 * or nothing, which the caller has to check.
 */
#include "http.h"

#include <QUrl>

#include <limits>

QByteArray Peticion::cabecera(const QByteArray &nombre) const
{
    return buscarCabecera(cabeceras, nombre).value_or(QByteArray());
}

// A parameter that is present but empty gives an empty string, distinct from an absent one.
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
    // The replace handler swaps invalid UTF-8 for the replacement character; by default dump would
    // throw on it.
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

// A blank body counts as an empty object. Parsing runs without exceptions, so broken text shows up
// as a discarded value.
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
    // Unsigned values go first because is_number_integer accepts them too, and a huge one would
    // wrap as int64. 2147483648 gives nothing.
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
