#pragma once

// The field rules every record decoder shares. Internal to the models: the
// public face of a record is its fromJson.

#include "error_decodificacion.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace bl::reglas {

using Json = nlohmann::json;

// Fails unless the value is a JSON object; `que` names it in the message.
void exigirObjeto(const Json &valor, std::string_view que);

// The value under `clave`, or nullptr when the key is missing.
[[nodiscard]] inline const Json *campo(const Json &objeto, std::string_view clave)
{
    const auto it = objeto.find(clave);
    return it == objeto.end() ? nullptr : &*it;
}

[[nodiscard]] inline bool ausente(const Json *v)
{
    return v == nullptr || v->is_null();
}

[[nodiscard]] inline QString aTexto(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

[[noreturn]] void fallar(std::string_view clave, const char *problema);

// An integer, or nothing: JSON integers as they are, texts parsed as a
// decimal integer, anything else (reals, flags, "") nothing.
[[nodiscard]] std::optional<qint64> entero(const Json &valor);
[[nodiscard]] inline std::optional<qint64> entero(const Json *valor)
{
    return valor ? entero(*valor) : std::nullopt;
}

[[nodiscard]] qint64 identificador(const Json &objeto, std::string_view clave);
[[nodiscard]] inline std::optional<qint64> enteroOpcional(const Json &objeto, std::string_view clave)
{
    return entero(campo(objeto, clave));
}
// A count is never below 0: "-2 canciones" is nothing a view should show.
[[nodiscard]] inline qint64 cuenta(const Json &objeto, std::string_view clave)
{
    return std::max<qint64>(0, entero(campo(objeto, clave)).value_or(0));
}

[[nodiscard]] QString texto(const Json &objeto, std::string_view clave, const QString &defecto = {});
[[nodiscard]] QString textoRequerido(const Json &objeto, std::string_view clave);
[[nodiscard]] std::optional<QString> textoOpcional(const Json &objeto, std::string_view clave);
// A picture's address: an optional text kept only when it is an http or
// https address (a file:// or other address would load a local file and
// hand it on over the media session), else absent.
[[nodiscard]] bool esDireccionWeb(const QString &direccion);
[[nodiscard]] std::optional<QString> direccionImagen(const Json &objeto, std::string_view clave);

// The text form of any value: a text as it is, anything else as written in
// JSON (12 gives "12"), a missing value "null".
[[nodiscard]] QString formaTexto(const Json *valor);

[[nodiscard]] inline bool bandera(const Json &objeto, std::string_view clave)
{
    const Json *v = campo(objeto, clave);
    return v && v->is_boolean() && v->get<bool>();
}

// A JSON number as a real, nothing when missing or null.
[[nodiscard]] std::optional<double> real(const Json &objeto, std::string_view clave);

// A required nested object.
[[nodiscard]] const Json &objetoRequerido(const Json &objeto, std::string_view clave);
// An optional nested object: nullptr when missing or null; another type fails.
[[nodiscard]] const Json *objetoOpcional(const Json &objeto, std::string_view clave);

// The array under `clave`: nullptr when missing or null; another type fails.
[[nodiscard]] const Json *arreglo(const Json &objeto, std::string_view clave);

template<typename R, typename F>
[[nodiscard]] QList<R> listaDe(const Json *valores, std::string_view clave, F &&decodificar)
{
    QList<R> lista;
    if (!valores)
        return lista;
    lista.reserve(qsizetype(valores->size()));
    for (const Json &item : *valores) {
        if (!item.is_object())
            fallar(clave, "contiene un elemento que no es un objeto");
        lista.append(decodificar(item));
    }
    return lista;
}

// A list of records: missing or null is empty; not an array, or an item
// that is not an object, fails.
template<typename R>
[[nodiscard]] QList<R> lista(const Json &objeto, std::string_view clave)
{
    return listaDe<R>(arreglo(objeto, clave), clave, [](const Json &item) { return R::fromJson(item); });
}

// A required array of records.
template<typename R>
[[nodiscard]] QList<R> listaRequerida(const Json &objeto, std::string_view clave)
{
    const Json *v = campo(objeto, clave);
    if (!v || !v->is_array())
        fallar(clave, "falta o no es una lista");
    return listaDe<R>(v, clave, [](const Json &item) { return R::fromJson(item); });
}

} // namespace bl::reglas
