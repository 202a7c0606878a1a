/*
 * Stateless calculations behind one instance that C++ and QML share. For the lyrics, the output of
 * avance goes through destinoLetra, which uses fraccionLetra for the share of the extent, and
 * hayQueDesplazar then compares that offset with the current one.
 */
#include "logica_pantalla.h"

#include "theme/constantes_tema.h"

#include <QJSEngine>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

LogicaPantalla &LogicaPantalla::i()
{
    static LogicaPantalla *unica = new LogicaPantalla;
    return *unica;
}

LogicaPantalla *LogicaPantalla::create(QQmlEngine *, QJSEngine *)
{
    LogicaPantalla *l = &i();
    // Keeps the QML engine from deleting the shared instance.
    QJSEngine::setObjectOwnership(l, QJSEngine::CppOwnership);
    return l;
}

double LogicaPantalla::ladoPortada(double ancho, double alto, bool amplia)
{
    const double deseado = amplia ? alto * 0.5 : ancho - 48;
    // A narrow 400 x 800 page gives min(352, 420) = 352; a wide one 400 high gives min(200, 20),
    // raised to 110.
    return std::clamp(std::min(deseado, alto - 380), 110.0, 520.0);
}

double LogicaPantalla::avance(double posicionMs, double duracionS)
{
    // Written as a negation so that NaN is turned away too.
    if (!(duracionS > 0) || !std::isfinite(duracionS) || !std::isfinite(posicionMs))
        return 0;
    // Milliseconds over seconds: 90000 of 180 gives 0.5.
    return std::max(0.0, posicionMs / (duracionS * 1000));
}

double LogicaPantalla::fraccionLetra(double avance)
{
    if (!std::isfinite(avance))
        return 0;
    // A progress of 0.29 gives 0.21 / 0.84 = 0.25.
    return std::clamp((avance - 0.08) / 0.84, 0.0, 1.0);
}

double LogicaPantalla::destinoLetra(double avance, double extension)
{
    return std::max(0.0, extension) * fraccionLetra(avance);
}

bool LogicaPantalla::hayQueDesplazar(double destino, double actual)
{
    // Differences of up to 2 pixels are left alone.
    return std::abs(destino - actual) > 2;
}

QString LogicaPantalla::nombreIdioma(const QString &codigo)
{
    if (codigo == u"ja"_s)
        return u"Japonés"_s;
    if (codigo == u"romaji"_s)
        return u"Romaji"_s;
    if (codigo == u"es"_s)
        return u"Español"_s;
    if (codigo == u"en"_s)
        return u"Inglés"_s;
    return codigo;
}

QString LogicaPantalla::idiomaInicial(const QStringList &idiomas)
{
    if (idiomas.contains(u"romaji"_s))
        return u"romaji"_s;
    return idiomas.value(0);
}

double LogicaPantalla::escalaMenor(double escala)
{
    // Rounding to tenths stops errors adding up over repeated steps. The limits are not applied
    // here; puedeReducir and puedeAmpliar report them.
    return std::round((escala - 0.1) * 10) / 10;
}

double LogicaPantalla::escalaMayor(double escala)
{
    return std::round((escala + 0.1) * 10) / 10;
}

double LogicaPantalla::margenDerechoCabecera(double margen)
{
    return std::clamp(margen - 8, 0.0, 40.0);
}

QColor LogicaPantalla::tonoArriba(const QColor &c)
{
    QColor r = c.toRgb();
    r.setAlphaF(0.72f);
    return r;
}

QColor LogicaPantalla::tonoMedio(const QColor &c)
{
    const QColor a = c.toRgb();
    const QColor negro(bl::tema::fondo);
    auto mezcla = [](float x, float y) { return x * 0.3f + y * 0.7f; };
    return QColor::fromRgbF(mezcla(a.redF(), negro.redF()), mezcla(a.greenF(), negro.greenF()),
        mezcla(a.blueF(), negro.blueF()), 0.9f);
}
