/*
 * Holds the fixed chart table and derives from it the keys, the chips and the source label, so
 * they share one order and one set of texts. It also builds each row's info text: info turns the
 * QML value into an optional score and infoFila formats it by chart. Nothing here depends on the
 * service or on stored state.
 */
#include "logica_rankings.h"

#include "models/bl.h"
#include "models/formato.h"

#include <QQmlEngine>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct Grafica {
    QString clave, texto, icono;
};

// A chart added here also appears in graficas, which EstadoRankings uses to accept a choice;
// infoFila needs its own branch for it, or the row shows the bare number.
const QList<Grafica> &tabla()
{
    static const QList<Grafica> t = {
        {u"week"_s, u"Esta semana"_s, u"local_fire_department"_s},
        {u"plays"_s, u"Más escuchadas"_s, u"headphones"_s},
        {u"rating"_s, u"Mejor valoradas"_s, u"star"_s},
        {u"favorites"_s, u"Más favoritas"_s, u"favorite"_s},
    };
    return t;
}

// Nearest integer, halves away from zero, kept inside what qint64 holds.
qint64 redondear(double x)
{
    // Converting NaN to an integer is undefined behaviour, so it is caught before the cast.
    if (std::isnan(x))
        return 0;
    const double r = std::round(x);
    // qint64 ends near 9.22e18 and a cast beyond that is undefined. The limit sits slightly lower,
    // so 9.2e18 and above, infinity included, give the maximum; 2.5 gives 3 and -2.5 gives -3.
    if (r >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (r <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(r);
}

} // namespace

LogicaRankings &LogicaRankings::i()
{
    static LogicaRankings instancia;
    return instancia;
}

LogicaRankings *LogicaRankings::create(QQmlEngine *, QJSEngine *)
{
    // The static instance must stay out of the QML engine's ownership, or the engine could delete
    // it.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QStringList LogicaRankings::graficas()
{
    QStringList l;
    for (const auto &g : tabla())
        l << g.clave;
    return l;
}

QString LogicaRankings::textoGrafica(const QString &grafica)
{
    for (const auto &g : tabla()) {
        if (g.clave == grafica)
            return g.texto;
    }
    return {};
}

QVariantList LogicaRankings::chipsGraficas()
{
    QVariantList l;
    for (const auto &g : tabla())
        l << QVariantMap {{u"clave"_s, g.clave}, {u"texto"_s, g.texto}, {u"icono"_s, g.icono}};
    return l;
}

QVariantList LogicaRankings::chipsTipos()
{
    // "Todo" has no colour of its own: the view fills it with the theme's.
    QVariantList l {QVariantMap {{u"clave"_s, QString()}, {u"texto"_s, u"Todo"_s}, {u"color"_s, QVariant()}}};
    for (const QString &t : {u"opening"_s, u"ending"_s, u"ost"_s, u"character_song"_s})
        l << QVariantMap {{u"clave"_s, t}, {u"texto"_s, BL::nombreTipo(t)}, {u"color"_s, BL::tipo(t)}};
    return l;
}

QString LogicaRankings::infoFila(const QString &grafica, std::optional<double> puntos)
{
    if (grafica == u"rating") {
        // Returns before the rounding below, which would turn a missing rating into 0 and make it
        // look like a real score.
        if (!puntos || std::isnan(*puntos))
            return u"Sin valorar"_s;
        // A rating of 4.5 gives "★ 4.5" and 4 gives "★ 4.0".
        return u"★ "_s + QString::number(*puntos, 'f', 1);
    }
    const QString numero = formatoNumero(redondear(puntos.value_or(0)));
    if (grafica == u"week")
        return numero + u" esta semana"_s;
    if (grafica == u"plays")
        return numero + u" escuchas"_s;
    if (grafica == u"favorites")
        return numero + u" ♥"_s;
    return numero;
}

QString LogicaRankings::info(const QString &grafica, const QVariant &puntos)
{
    bool ok = false;
    const double d = puntos.toDouble(&ok);
    // Null, invalid and non-numeric values all become nullopt, which reads "Sin valorar" for the
    // rating and counts as 0 in the other charts.
    return infoFila(
        grafica, puntos.isValid() && !puntos.isNull() && ok ? std::optional<double>(d) : std::nullopt);
}

QString LogicaRankings::origen(const QString &grafica)
{
    return u"Ranking · "_s + textoGrafica(grafica);
}

int LogicaRankings::medalla(int fila)
{
    // Rows 0, 1 and 2 give 1, 2 and 3; row 3 and a negative row give 0.
    return fila >= 0 && fila < 3 ? fila + 1 : 0;
}
