/*
 * Builds the labels, colours and texts of the song detail view from a song's data. Plain functions
 * decide which labels exist and derive a background and an ink from each label's base colour; the
 * singleton after them packs the result for QML and adds the queue and wording helpers.
 */
#include "logica_detalle.h"

#include "models/bl.h"
#include "models/formato.h"
#include "theme/constantes_tema.h"

#include <QQmlEngine>

#include <cmath>

using namespace Qt::StringLiterals;

namespace bl::detalle {

bool amplio(double anchoVentana)
{
    return anchoVentana > tema::anchoAmplio;
}

QString textoMedia(double media)
{
    // Infinity and NaN must leave here, since converting them to an integer below would be
    // undefined.
    if (!std::isfinite(media))
        return u"0"_s;
    if (media == std::floor(media))
        return QString::number(qint64(media));
    // On the tenths as a whole number, so 7.25 is not taken for 7.2499….
    const double decimas = std::round(media * 10);
    // 7.25 becomes 72.5, rounds to 73 and prints as "7.3"; a whole mean such as 8 has already
    // returned without decimals.
    return QString::number(decimas / 10, 'f', 1);
}

bool conLetra(bool amplio, qsizetype idiomas)
{
    return amplio || idiomas > 0;
}

QList<Etiqueta> etiquetas(const SongDetail &d)
{
    const Song &s = d.song();
    const QColor gris(0xFF5F677A);
    QList<Etiqueta> r;
    r.append({BL::nombreTipo(s.type()), BL::tipo(s.type()), false});
    // The order of these steps is the order of the labels. Absent or empty data adds no label, and
    // a work without a usable colour gets the default blue.
    if (s.work() && !s.work()->isEmpty()) {
        const auto c = colorHex(s.color());
        r.append({*s.work(), c ? *c : QColor(0xFF4D7CFF), false});
    }
    if (s.year())
        r.append({QString::number(*s.year()), gris, false});
    if (s.episode() && !s.episode()->isEmpty())
        r.append({u"Ep. "_s + *s.episode(), gris, false});
    // The only label flagged as an album, so the view can treat it differently from the others.
    if (d.album())
        r.append({*d.album(), gris, true});
    return r;
}

QColor fondoEtiqueta(const QColor &c)
{
    QColor r = c;
    r.setAlphaF(0.22f);
    return r;
}

QColor textoEtiqueta(const QColor &c)
{
    // Moves each channel 55 % of the way to white: 0 becomes 0.55, 0.4 becomes 0.73 and 1 stays 1,
    // so dark colours gain the most.
    const auto hacia = [](float v) { return v + (1.0f - v) * 0.55f; };
    return QColor::fromRgbF(hacia(c.redF()), hacia(c.greenF()), hacia(c.blueF()));
}

} // namespace bl::detalle

LogicaDetalle &LogicaDetalle::i()
{
    static LogicaDetalle instancia;
    return instancia;
}

LogicaDetalle *LogicaDetalle::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the engine from deleting a static object.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QVariantList LogicaDetalle::etiquetas(const SongDetail &d)
{
    QVariantList r;
    for (const auto &e : bl::detalle::etiquetas(d)) {
        r.append(QVariantMap {{u"texto"_s, e.texto}, {u"color"_s, e.color},
            {u"fondo"_s, bl::detalle::fondoEtiqueta(e.color)},
            {u"tinta"_s, bl::detalle::textoEtiqueta(e.color)}, {u"album"_s, e.album}});
    }
    return r;
}

QVariantList LogicaDetalle::parecidasVisibles(const QVariantList &parecidas)
{
    return parecidas.mid(0, bl::detalle::kParecidasVisibles);
}

QVariantList LogicaDetalle::radio(const Song &cancion, const QVariantList &parecidas)
{
    // The song itself leads the queue; the list overload of append then adds the similar songs one
    // by one, not as a nested list.
    QVariantList r {QVariant::fromValue(cancion)};
    r.append(parecidas);
    return r;
}

QString LogicaDetalle::origenRadio(const Song &c)
{
    return u"Radio de «"_s + c.title() + u"»"_s;
}

QString LogicaDetalle::origenParecidas(const Song &c)
{
    return u"Parecidas a «"_s + c.title() + u"»"_s;
}

QString LogicaDetalle::escuchas(qint64 plays)
{
    return formatoNumero(plays) + u" escuchas"_s;
}

QString LogicaDetalle::favoritas(qint64 favorites)
{
    return QString::number(favorites) + u" ♥"_s;
}

QString LogicaDetalle::nombreNota(const Song &c, int n)
{
    return u"Valorar «"_s + c.title() + u"» con un "_s + QString::number(n);
}

QString LogicaDetalle::nombreMedia(const QString &media, qint64 cuenta)
{
    // Only exactly 1 takes the singular; 0 reads as plural.
    return u"Valoración media "_s + media + u" de "_s + QString::number(cuenta)
        + (cuenta == 1 ? u" valoración"_s : u" valoraciones"_s);
}
