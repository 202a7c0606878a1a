/*
 * Derives the phase from elapsed time, not from a count of ticks, so a late tick loses nothing.
 * Starting, or changing the period while running, saves the phase as a base and restarts the
 * clock; each step adds to that base.
 */
#include "ciclo_fondo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CicloFondo::CicloFondo(QObject *padre) : QObject(padre)
{
    _reloj.setInterval(50);
    _reloj.setTimerType(Qt::PreciseTimer);
    connect(&_reloj, &QTimer::timeout, this, &CicloFondo::_paso);
}

CicloFondo::Transformacion CicloFondo::transformacion(double v)
{
    const double t = 2 * std::numbers::pi * v;
    Transformacion r;
    r.escala = 1.6 + 0.15 * std::sin(t);
    // The half-speed sine is 0 at both ends of the cycle, so the wrap does not jump; at v = 0.5 it
    // peaks at about 14.3 degrees.
    r.giroGrados = 0.25 * std::sin(t / 2) * 180 / std::numbers::pi;
    r.dx = 30 * std::cos(t);
    r.dy = 40 * std::sin(t);
    return r;
}

void CicloFondo::setActivo(bool a)
{
    if (a == _activo)
        return;
    _activo = a;
    if (a) {
        _base = _valor;
        _desdeBase.start();
        _reloj.start();
    } else {
        // Brings the phase up to now, since the next start resumes from it.
        _paso();
        _reloj.stop();
    }
    Q_EMIT activoChanged();
}

void CicloFondo::setPeriodo(int ms)
{
    ms = std::max(ms, 1);
    if (ms == _periodo)
        return;
    // The phase stays where it is; only the pace changes.
    if (_activo) {
        _base = _valor;
        _desdeBase.start();
    }
    _periodo = ms;
    Q_EMIT periodoChanged();
}

void CicloFondo::setIntervalo(int ms)
{
    ms = std::max(ms, 1);
    if (ms == _reloj.interval())
        return;
    _reloj.setInterval(ms);
    Q_EMIT intervaloChanged();
}

void CicloFondo::_paso()
{
    if (!_desdeBase.isValid())
        return;
    const double v = _base + double(_desdeBase.elapsed()) / _periodo;
    // Keeps the fraction: 0.9 plus 4800 ms of 24000 is 1.1, kept as 0.1.
    _ponerValor(v - std::floor(v));
}

void CicloFondo::_ponerValor(double v)
{
    if (v == _valor)
        return;
    _valor = v;
    _t = transformacion(v);
    Q_EMIT valorChanged();
}
