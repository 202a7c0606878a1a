/*
 * Turns single JSON fields into Qt values under shared rules for missing, null and mistyped input.
 * A reader looks its key up with campo, then returns the converted value, a default or nothing, or
 * throws ErrorDecodificacion. Integers are lenient: entero gives nothing for a value it cannot
 * read and leaves the caller to decide, while the text, object and array readers throw on a wrong
 * type. Pointers and references returned here point into the caller's JSON, which must outlive
 * them.
 */
#include "reglas_json.h"

#include <QUrl>

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace bl::reglas {

namespace {

// Deep values are written out only up to this nesting, so that printing a
// hostile value cannot exhaust the stack.
constexpr int kProfundidadMaxima = 64;

// Walks the tree with its own stack instead of recursion, so the check itself cannot overflow the
// call stack. The root counts as level 1: 64 nested arrays pass, a 65th gives true.
bool demasiadoHondo(const Json &valor)
{
    std::vector<std::pair<const Json *, int>> pendientes {{&valor, 1}};
    while (!pendientes.empty()) {
        const auto [v, nivel] = pendientes.back();
        pendientes.pop_back();
        if (!v->is_structured())
            continue;
        if (nivel > kProfundidadMaxima)
            return true;
        for (const Json &hijo : *v)
            pendientes.emplace_back(&hijo, nivel + 1);
    }
    return false;
}

} // namespace

// Callers go on to use the value straight after their check, so this must not return.
void fallar(std::string_view clave, const char *problema)
{
    throw ErrorDecodificacion(u"«%1» %2"_s.arg(
        QString::fromUtf8(clave.data(), qsizetype(clave.size())), QString::fromUtf8(problema)));
}

void exigirObjeto(const Json &valor, std::string_view que)
{
    if (!valor.is_object())
        fallar(que, "no es un objeto");
}

std::optional<qint64> entero(const Json &valor)
{
    switch (valor.type()) {
    case Json::value_t::number_integer:
        return valor.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        // The JSON parser stores non-negative integers as unsigned, so ordinary ids arrive here;
        // above 9223372036854775807 they would turn negative in the cast.
        const auto u = valor.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(u);
    }
    case Json::value_t::string: {
        const std::string &s = valor.get_ref<const std::string &>();
        const char *p = s.data();
        const char *fin = s.data() + s.size();
        bool negativo = false;
        if (p != fin && (*p == '+' || *p == '-')) {
            negativo = *p == '-';
            ++p;
        }
        // Digits only: no blank, no "0x", no fraction; all of the text.
        if (p == fin || *p < '0' || *p > '9')
            return std::nullopt;
        std::uint64_t n = 0;
        // from_chars stops at the first non-digit, so "12a" and "2.5" leave resto short of fin,
        // and a number beyond 64 bits sets error.
        const auto [resto, error] = std::from_chars(p, fin, n, 10);
        if (error != std::errc() || resto != fin)
            return std::nullopt;
        constexpr auto maximo = std::uint64_t(std::numeric_limits<qint64>::max());
        if (negativo) {
            // The negative side reaches one further: "-9223372036854775808" is accepted.
            if (n > maximo + 1)
                return std::nullopt;
            // Negating while unsigned avoids overflow at that lowest value; for n = 5, 0 - n wraps
            // to 2^64 - 5, which casts to -5.
            return qint64(0 - n);
        }
        if (n > maximo)
            return std::nullopt;
        return qint64(n);
    }
    default:
        // Reals (even 240.0), flags, objects and arrays: their text forms
        // never read as a decimal integer.
        return std::nullopt;
    }
}

qint64 identificador(const Json &objeto, std::string_view clave)
{
    const auto n = entero(campo(objeto, clave));
    if (!n)
        fallar(clave, "falta o no es un número entero");
    return *n;
}

QString texto(const Json &objeto, std::string_view clave, const QString &defecto)
{
    const Json *v = campo(objeto, clave);
    // Null counts as missing and gives defecto, but a present "" is kept.
    if (ausente(v))
        return defecto;
    if (!v->is_string())
        fallar(clave, "no es un texto");
    return aTexto(v->get_ref<const std::string &>());
}

QString textoRequerido(const Json &objeto, std::string_view clave)
{
    const Json *v = campo(objeto, clave);
    // Null fails here, unlike in texto; an empty text passes.
    if (!v || !v->is_string())
        fallar(clave, "falta o no es un texto");
    return aTexto(v->get_ref<const std::string &>());
}

std::optional<QString> textoOpcional(const Json &objeto, std::string_view clave)
{
    const Json *v = campo(objeto, clave);
    if (ausente(v))
        return std::nullopt;
    if (!v->is_string())
        fallar(clave, "no es un texto");
    return aTexto(v->get_ref<const std::string &>());
}

bool esDireccionWeb(const QString &direccion)
{
    const QString esquema = QUrl(direccion).scheme().toLower();
    return esquema == u"http"_s || esquema == u"https"_s;
}

std::optional<QString> direccionImagen(const Json &objeto, std::string_view clave)
{
    // A wrong type fails in textoOpcional, but a text with another scheme is only dropped, so the
    // record survives.
    std::optional<QString> texto = textoOpcional(objeto, clave);
    if (!texto || !esDireccionWeb(*texto))
        return std::nullopt;
    return texto;
}

QString formaTexto(const Json *valor)
{
    if (!valor)
        return u"null"_s;
    if (valor->is_string())
        return aTexto(valor->get_ref<const std::string &>());
    // Must come before dump, which recurses into nested values.
    if (valor->is_structured() && demasiadoHondo(*valor))
        throw ErrorDecodificacion(u"valor anidado demasiado hondo"_s);
    // Compact form, so [1, 2] gives "[1,2]"; replace swaps invalid UTF-8 for a replacement
    // character where the default handler would throw.
    return aTexto(valor->dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<double> real(const Json &objeto, std::string_view clave)
{
    const Json *v = campo(objeto, clave);
    if (ausente(v))
        return std::nullopt;
    // Integers pass too, 3 giving 3.0, but a number written as text fails, unlike in entero.
    if (!v->is_number())
        fallar(clave, "no es un número");
    return v->get<double>();
}

const Json &objetoRequerido(const Json &objeto, std::string_view clave)
{
    const Json *v = campo(objeto, clave);
    if (!v || !v->is_object())
        fallar(clave, "falta o no es un objeto");
    return *v;
}

const Json *objetoOpcional(const Json &objeto, std::string_view clave)
{
    const Json *v = campo(objeto, clave);
    if (ausente(v))
        return nullptr;
    if (!v->is_object())
        fallar(clave, "no es un objeto");
    return v;
}

const Json *arreglo(const Json &objeto, std::string_view clave)
{
    const Json *v = campo(objeto, clave);
    if (ausente(v))
        return nullptr;
    if (!v->is_array())
        fallar(clave, "no es una lista");
    return v;
}

} // namespace bl::reglas
