/*
 * Runs volume fades on one repeating timer: rampa() takes a length and a target, and
 * _avanzarRampa() moves the factor one step per tick through _poner(), which announces only
 * changes. _apagando keeps later position updates from restarting a fade-out under way. The
 * closing fade has its own single-shot timer to mark its end.
 */
#include "fundidos.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {
constexpr auto tick = 50ms;
constexpr auto fundidoDormir = 4s;
constexpr auto entradaReanudar = 400ms;
} // namespace

Fundidos::Fundidos(Reloj &reloj, QObject *padre)
    : QObject(padre), _rampa(reloj.crear(this)), _esperaDormir(reloj.crear(this))
{
    connect(_rampa, &Temporizador::disparado, this, &Fundidos::_avanzarRampa);
    connect(_esperaDormir, &Temporizador::disparado, this, [this] {
        _rampa->parar(); // its last step may still be due at this moment
        // Pausing comes before the factor returns to 1, or the song would be heard again for a
        // moment.
        Q_EMIT dormido();
        _poner(1.0);
    });
}

void Fundidos::_poner(double factor)
{
    if (factor == _factor)
        return;
    _factor = factor;
    Q_EMIT factorChanged();
}

void Fundidos::rampa(ms d, double objetivo)
{
    _rampa->parar();
    // 400 ms gives 8 steps; a ramp shorter than a tick still gets 1, so _avanzarRampa() never
    // divides by zero.
    _pasos = std::max<int>(1, int(d / tick));
    _paso = 0;
    _inicio = _factor;
    _objetivo = objetivo;
    _rampa->iniciar(tick, true);
}

void Fundidos::_avanzarRampa()
{
    ++_paso;
    _poner(_inicio + (_objetivo - _inicio) * double(_paso) / double(_pasos));
    if (_paso >= _pasos)
        _rampa->parar();
}

void Fundidos::alCargar(int segundos, bool reproducir)
{
    _apagando = false;
    _rampa->parar();
    if (segundos > 0 && reproducir)
        _poner(0.0);
}

void Fundidos::alEmpezar(int segundos)
{
    // 5 s gives 2500 ms; 10 s is cut to 4000.
    if (segundos > 0)
        rampa(ms(std::clamp(segundos * 500, 300, 4000)), 1.0);
}

void Fundidos::alReanudar(int segundos)
{
    if (segundos < 1)
        return;
    _poner(0.0);
    rampa(entradaReanudar, 1.0);
}

void Fundidos::alBuscar()
{
    if (!_apagando)
        return;
    _rampa->parar();
    _apagando = false;
    _poner(1.0);
}

void Fundidos::alAvanzar(int segundos, ms restante, bool sonando)
{
    if (segundos <= 0 || _apagando)
        return;
    if (restante > std::chrono::seconds(segundos) || restante <= 0ms)
        return;
    if (sonando) {
        _apagando = true;
        rampa(restante, 0.0);
    }
}

void Fundidos::quitar()
{
    _rampa->parar();
    _apagando = false;
    _poner(1.0);
}

void Fundidos::dormir()
{
    rampa(fundidoDormir, 0.0);
    _esperaDormir->iniciar(fundidoDormir, false);
}
