/*
 * Decodes a comment and its whole tree of replies by recursion, carrying the depth along so that
 * hostile or broken nesting stops with an error.
 */
#include "comentario.h"

#include "reglas_json.h"

using namespace Qt::StringLiterals;
using namespace bl::reglas;

namespace {

// Threads deeper than this are refused rather than risking the stack.
constexpr int kNivelesMaximos = 64;

} // namespace

Comentario Comentario::fromJson(const nlohmann::json &o)
{
    return decodificar(o, 0);
}

Comentario Comentario::decodificar(const nlohmann::json &o, int nivel)
{
    exigirObjeto(o, "comment");
    // The root is level 0, so levels 0 to 64 are accepted and a reply at level 65 throws. Checked
    // before descending further.
    if (nivel > kNivelesMaximos)
        throw ErrorDecodificacion(u"respuestas anidadas demasiado hondo"_s);
    Comentario c;
    c._id = identificador(o, "id");
    c._body = texto(o, "body");
    c._user = Perfil::fromJson(objetoRequerido(o, "user"));
    c._ago = texto(o, "ago");
    // A date that leerFecha cannot read leaves createdAt empty and does not reject the comment.
    if (const Json *fecha = campo(o, "createdAt"); !ausente(fecha))
        c._createdAt = leerFecha(formaTexto(fecha));
    c._mine = bandera(o, "mine");
    c._replies = listaDe<Comentario>(
        arreglo(o, "replies"), "replies", [nivel](const Json &r) { return decodificar(r, nivel + 1); });
    return c;
}

std::optional<QDateTime> Comentario::leerFecha(const QString &texto)
{
    QString iso = texto;
    // Qt's ISO parser expects a T between date and time: "2024-05-01 10:20:00" becomes
    // "2024-05-01T10:20:00".
    if (const qsizetype blanco = iso.indexOf(u' '); blanco >= 0)
        iso[blanco] = u'T';
    QDateTime t = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!t.isValid())
        return std::nullopt;
    return t;
}
