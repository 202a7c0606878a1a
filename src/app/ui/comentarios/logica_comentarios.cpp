/*
 * Prepares the text and rows of a song's comment thread. The functions in `bl::comentarios` hold
 * the rules, and the static methods of `LogicaComentarios` hand two of them to QML and build the
 * Spanish texts the thread shows. Nothing here keeps state between calls: each result comes from
 * the arguments alone, so the order of calls does not matter.
 */
#include "logica_comentarios.h"

#include <QQmlEngine>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bl::comentarios {

// Length is measured after trimming: " a " has three units but leaves one, below the minimum of 2,
// so nothing is returned. The maximum is not checked here; `sobrante` deals with it.
std::optional<QString> textoAEnviar(const QString &texto)
{
    QString limpio = texto.trimmed();
    if (limpio.size() < kLargoMinimo)
        return std::nullopt;
    return limpio;
}

// With a maximum of 2000, a text of 2003 has an excess of 3: a cursor at 10 gives [7, 10), while a
// cursor at 1 has too little before it and gives the tail [2000, 2003).
std::optional<std::pair<qsizetype, qsizetype>> sobrante(
    const QString &texto, qsizetype cursor, qsizetype maximo)
{
    const qsizetype largo = texto.size();
    if (largo <= maximo)
        return std::nullopt;
    const qsizetype exceso = largo - maximo;
    cursor = std::clamp<qsizetype>(cursor, 0, largo);
    // The insertion ends at the cursor; when the cursor says nothing of
    // it (text set from outside), the tail goes.
    qsizetype desde = cursor >= exceso ? cursor - exceso : maximo;
    qsizetype hasta = cursor >= exceso ? cursor : largo;
    // Each end moves outwards when it falls inside a surrogate pair, so the span can be a unit
    // longer at either end than the excess.
    if (desde > 0 && texto.at(desde - 1).isHighSurrogate() && texto.at(desde).isLowSurrogate())
        --desde;
    if (hasta < largo && hasta > 0 && texto.at(hasta - 1).isHighSurrogate()
        && texto.at(hasta).isLowSurrogate())
        ++hasta;
    return std::pair {desde, hasta};
}

namespace {

// Depth first: a reply is followed by its own replies before its next sibling. The recursion
// carries no depth, which keeps every level on the same indent.
void anadirRespuestas(QList<Fila> &filas, const QList<Comentario> &respuestas)
{
    for (const Comentario &r : respuestas) {
        filas.append({r, true, false, !r.mine()});
        anadirRespuestas(filas, r.replies());
    }
}

} // namespace

QList<Fila> filas(const QList<Comentario> &comentarios)
{
    QList<Fila> r;
    for (const Comentario &c : comentarios) {
        r.append({c, false, true, !c.mine()});
        anadirRespuestas(r, c.replies());
    }
    return r;
}

} // namespace bl::comentarios

LogicaComentarios &LogicaComentarios::i()
{
    static LogicaComentarios instancia;
    return instancia;
}

// The instance is a function static, so the QML engine must not delete it; this has to be settled
// before the pointer is handed over.
LogicaComentarios *LogicaComentarios::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QVariantMap LogicaComentarios::sobrante(const QString &texto, int cursor)
{
    const auto s = bl::comentarios::sobrante(texto, cursor);
    if (!s)
        return {};
    return {{u"desde"_s, int(s->first)}, {u"hasta"_s, int(s->second)}};
}

bool LogicaComentarios::enviable(const QString &texto)
{
    return bl::comentarios::textoAEnviar(texto).has_value();
}

QString LogicaComentarios::pista(bool conSesion)
{
    return conSesion ? u"Escribe un comentario…"_s : u"Inicia sesión para comentar"_s;
}

QString LogicaComentarios::respondiendoA(const Comentario &c)
{
    return u"Respondiendo a "_s + c.user().displayName();
}

// Without an age the comma part is left out, as in "Comentario de Ana: Hola".
QString LogicaComentarios::nombreFila(const Comentario &c, bool respuesta)
{
    QString r = (respuesta ? u"Respuesta de "_s : u"Comentario de "_s) + c.user().displayName();
    if (!c.ago().isEmpty())
        r += u", "_s + c.ago();
    return r + u": "_s + c.body();
}

QString LogicaComentarios::nombrePerfil(const Comentario &c)
{
    return u"Ver el perfil de "_s + c.user().displayName();
}

QString LogicaComentarios::nombreResponder(const Comentario &c)
{
    return u"Responder a "_s + c.user().displayName();
}

QString LogicaComentarios::nombreDenunciar(const Comentario &c)
{
    return u"Denunciar el comentario de "_s + c.user().displayName();
}

QString LogicaComentarios::nombreEnviar(bool respondiendo, const QString &autor)
{
    return respondiendo ? u"Enviar la respuesta a "_s + autor : u"Enviar el comentario"_s;
}

QString LogicaComentarios::tituloHoja(const QString &titulo)
{
    return u"Comentarios de «"_s + titulo + u"»"_s;
}

QStringList LogicaComentarios::motivosDenuncia()
{
    return {
        u"Spam"_s, u"Insultos o acoso"_s, u"Spoilers sin avisar"_s, u"Contenido inapropiado"_s, u"Otro"_s};
}
