/*
 * Turns control orders into the one active fault set and gives each request its own copy. ordenar
 * works on a draft and puts it in place only at the end; para matches the path, counts down a
 * limited fault and clears it when used up.
 */
#include "fallos.h"

namespace {

const char *const htmlPorDefecto = "<!DOCTYPE html><html><head><title>Error</title></head>"
                                   "<body><h1>Algo ha fallado en el servidor</h1></body></html>";

} // namespace

std::optional<std::string> Fallos::ordenar(const Json &orden)
{
    if (!orden.is_object())
        return "La orden debe ser un objeto JSON.";
    // Checked before the draft is made, as value() below would throw on a reiniciar of another
    // type.
    for (const char *clave : {"reiniciar", "revocar_tokens", "olvidar_registro"}) {
        if (orden.contains(clave) && !orden[clave].is_boolean())
            return std::string(clave) + " debe ser true o false.";
    }
    if (orden.contains("version_publicada") && !orden["version_publicada"].is_string())
        return "version_publicada debe ser un texto.";
    // The reset comes first wherever its key stands, so reiniciar with estado 503 leaves a fresh
    // fault with 503. Without it, the order adds to the active fault.
    Fallo f = orden.value("reiniciar", false) ? Fallo {} : _actual;
    for (const auto &[clave, valor] : orden.items()) {
        const auto n = enteroDe(valor);
        if (clave == "reiniciar" || clave == "revocar_tokens" || clave == "version_publicada"
            || clave == "olvidar_registro") {
            continue;
        } else if (clave == "retraso_ms") {
            if (!n || *n < 0 || *n > 600000)
                return "retraso_ms debe ser un entero de 0 a 600000.";
            f.retrasoMs = *n;
        } else if (clave == "estado") {
            if (!n || (*n != 0 && (*n < 100 || *n > 599)))
                return "estado debe ser 0 o un código HTTP.";
            f.estado = *n;
        } else if (clave == "html") {
            if (!valor.is_string())
                return "html debe ser un texto.";
            f.html = QByteArray::fromStdString(valor.get<std::string>());
        } else if (clave == "cortar" || clave == "sin_longitud" || clave == "sin_portadas"
            || clave == "sin_fin") {
            // The choice below ends in sinFin, so a key added to the test above needs its own
            // branch or it would set that.
            if (!valor.is_boolean())
                return clave + " debe ser true o false.";
            (clave == "cortar"                ? f.cortar
                    : clave == "sin_longitud" ? f.sinLongitud
                    : clave == "sin_portadas" ? f.sinPortadas
                                              : f.sinFin) = valor.get<bool>();
        } else if (clave == "ruta") {
            if (!valor.is_string() || valor.get<std::string>().empty() || valor.get<std::string>()[0] != '/')
                return "ruta debe empezar por /.";
            f.ruta = QString::fromStdString(valor.get<std::string>());
        } else if (clave == "veces") {
            // Zero is refused because para only counts down positive values, so it would mean no
            // limit.
            if (!n || *n < -1 || *n == 0)
                return "veces debe ser un entero positivo (o -1).";
            f.veces = *n;
        } else {
            return "Clave desconocida: " + clave + ".";
        }
    }
    if (f.estado > 0 && f.html.isEmpty())
        f.html = htmlPorDefecto;
    _actual = f;
    return std::nullopt;
}

Fallo Fallos::para(const QString &ruta, bool esImagen)
{
    if (!_actual.activo() || !ruta.startsWith(_actual.ruta))
        return {};
    Fallo f = _actual;
    // Cleared in the copy before the second activo() test, so a fault for covers alone is not used
    // up by other requests.
    if (!esImagen)
        f.sinPortadas = false;
    if (!f.activo())
        return {};
    // The last counted request still gets its fault: f was copied before the reset.
    if (_actual.veces > 0 && --_actual.veces == 0)
        _actual = Fallo {};
    return f;
}

Json Fallos::describir() const
{
    // The HTML body is left out, and veces is what remains.
    Json j = Json::object();
    j["retraso_ms"] = _actual.retrasoMs;
    j["estado"] = _actual.estado;
    j["cortar"] = _actual.cortar;
    j["sin_longitud"] = _actual.sinLongitud;
    j["sin_portadas"] = _actual.sinPortadas;
    j["sin_fin"] = _actual.sinFin;
    j["ruta"] = _actual.ruta.toStdString();
    j["veces"] = _actual.veces;
    return j;
}
