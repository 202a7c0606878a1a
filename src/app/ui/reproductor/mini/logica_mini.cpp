/*
 * Stateless helpers for the mini player's progress fraction, second text line and control scale,
 * each with a fallback for unusable input.
 */
#include "logica_mini.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

LogicaMini &LogicaMini::i()
{
    static LogicaMini instancia;
    return instancia;
}

LogicaMini *LogicaMini::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

double LogicaMini::progreso(double posicionMs, double duracionMs)
{
    // The negated comparison also rejects a NaN duration, which "duracionMs <= 0" would let
    // through.
    if (!(duracionMs > 0) || !std::isfinite(posicionMs))
        return 0;
    return std::clamp(posicionMs / duracionMs, 0.0, 1.0);
}

QString LogicaMini::subtitulo(const QString &artista, const QString &obra)
{
    if (!artista.trimmed().isEmpty())
        return artista;
    return obra;
}

double LogicaMini::escalaControles(double ancho, double disponible)
{
    if (!(ancho > 0) || !(disponible > 0))
        return 1;
    // Only ever shrinks: 200 wide in 150 gives 0.75.
    return std::min(1.0, disponible / ancho);
}
