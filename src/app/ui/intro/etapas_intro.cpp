/*
 * Derives the entrance's animated values from one clock running from 0 to 1. setEntrada stores the
 * clock and emits a single signal for all of them; the getters compute on demand through tramo,
 * and their stretches overlap so that one stage starts before the previous ends.
 */
#include "etapas_intro.h"

#include <algorithm>

namespace {

QEasingCurve elastica()
{
    QEasingCurve c(QEasingCurve::OutElastic);
    c.setAmplitude(1.0);
    c.setPeriod(0.4);
    return c;
}

} // namespace

qreal EtapasIntro::tramo(qreal t, qreal desde, qreal hasta, const QEasingCurve &curva)
{
    // With t 0.30 in the stretch 0.20 to 0.60, x is 0.25. The ends must differ, as their distance
    // is the divisor. Only the input is clamped: OutBack and OutElastic may pass 1.
    const qreal x = std::clamp((t - desde) / (hasta - desde), 0.0, 1.0);
    return curva.valueForProgress(x);
}

qreal EtapasIntro::salidaCubica(qreal t)
{
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::clamp(t, 0.0, 1.0));
}

void EtapasIntro::setEntrada(qreal e)
{
    e = std::clamp(e, 0.0, 1.0);
    // Compared after clamping, so 1.2 followed by 1.5 notifies at most once.
    if (e == _entrada)
        return;
    _entrada = e;
    Q_EMIT changed();
}

qreal EtapasIntro::logoOpacidad() const
{
    return tramo(_entrada, 0.0, 0.20, QEasingCurve::OutCubic);
}

qreal EtapasIntro::logoEscala() const
{
    static const QEasingCurve curva = elastica();
    // Grows from 0.55 to 1; an elastic overshoot of 1.2 shows as 1.09.
    return 0.55 + 0.45 * tramo(_entrada, 0.0, 0.45, curva);
}

qreal EtapasIntro::disco() const
{
    return tramo(_entrada, 0.20, 0.60, QEasingCurve::OutBack);
}

qreal EtapasIntro::titulo() const
{
    return tramo(_entrada, 0.45, 0.80, QEasingCurve::OutCubic);
}

qreal EtapasIntro::barras() const
{
    return tramo(_entrada, 0.70, 1.00, QEasingCurve::OutCubic);
}
