/*
 * Moves an offset along an eased curve while a timer runs. The timer only prompts a new look: the
 * position comes from the time elapsed since ir() began, so late ticks make the glide coarser, not
 * longer. _paso() works out each position and, once the time is up, lands on the target and calls
 * parar().
 */
#include "seguimiento_letra.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

SeguimientoLetra::SeguimientoLetra(QObject *padre) : QObject(padre)
{
    // About a display frame; the pixel rounding decides what is drawn.
    _reloj.setInterval(16);
    _reloj.setTimerType(Qt::PreciseTimer);
    connect(&_reloj, &QTimer::timeout, this, &SeguimientoLetra::_paso);
}

void SeguimientoLetra::setDuracion(int ms)
{
    ms = std::max(ms, 0);
    if (ms == _duracion)
        return;
    _duracion = ms;
    Q_EMIT duracionChanged();
}

double SeguimientoLetra::posicionEn(double desde, double hasta, double fraccion)
{
    static const QEasingCurve curva(QEasingCurve::OutCubic);
    const double f = std::clamp(fraccion, 0.0, 1.0);
    return desde + (hasta - desde) * curva.valueForProgress(f);
}

void SeguimientoLetra::ir(double desde, double hasta)
{
    _desde = desde;
    _hasta = hasta;
    _actual = std::round(desde);
    _desdeInicio.start();
    // Read before the timer starts: a glide that replaces a running one leaves moviendo true
    // throughout, so it is not announced again.
    const bool antes = moviendo();
    if (_duracion == 0) {
        _paso();
        return;
    }
    _reloj.start();
    if (!antes)
        Q_EMIT moviendoChanged();
}

void SeguimientoLetra::parar()
{
    if (!_reloj.isActive())
        return;
    _reloj.stop();
    Q_EMIT moviendoChanged();
}

void SeguimientoLetra::_paso()
{
    const double fraccion = _duracion > 0 ? double(_desdeInicio.elapsed()) / _duracion : 1.0;
    const double nuevo = fraccion >= 1 ? _hasta : std::round(posicionEn(_desde, _hasta, fraccion));
    if (nuevo != _actual) {
        _actual = nuevo;
        Q_EMIT desplazamientoChanged();
    }
    if (fraccion >= 1)
        parar();
}
