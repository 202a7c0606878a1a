// Volume, fades, speed and the sleep timer.
#include "almacen/almacen.h"
#include "music_handler.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr auto tick = 50ms;
constexpr auto fundidoDormir = 4s;
} // namespace

void MusicHandler::_rampaVolumen(ms d, double objetivo)
{
    _cancelarRampa();
    _rampaPasos = std::max<int>(1, int(d / tick));
    _rampaPaso = 0;
    _rampaInicio = _factorRampa;
    _rampaObjetivo = objetivo;
    _rampa->iniciar(tick, true);
}

void MusicHandler::_pasoRampa()
{
    ++_rampaPaso;
    _factorRampa = _rampaInicio + (_rampaObjetivo - _rampaInicio) * double(_rampaPaso) / double(_rampaPasos);
    _aplicarVolumen();
    if (_rampaPaso >= _rampaPasos)
        _rampa->parar();
}

void MusicHandler::_cancelarRampa()
{
    _rampa->parar();
}

void MusicHandler::_aplicarVolumen()
{
    _p->setVolumen(std::clamp(_volumen * _factorRampa, 0.0, 1.0));
}

QCoro::Task<> MusicHandler::cambiarVolumen(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    if (v != _volumen) {
        _volumen = v;
        Q_EMIT volumenChanged();
    }
    _aplicarVolumen();
    if (_prefs)
        co_await _prefs->ponerReal(u"volumen"_s, _volumen);
}

QCoro::Task<> MusicHandler::alternarSilencio()
{
    if (_volumen > 0) {
        _volumenPrevio = _volumen;
        co_await cambiarVolumen(0);
    } else {
        co_await cambiarVolumen(_volumenPrevio > 0 ? _volumenPrevio : 0.7);
    }
}

QCoro::Task<> MusicHandler::cambiarVelocidad(double x)
{
    const double v = std::clamp(x, 0.5, 2.0);
    try {
        _p->setVelocidad(v);
    } catch (const Reproductor::Error &) {
        Q_EMIT mensajes(u"No se pudo cambiar la velocidad."_s);
        co_return;
    }
    if (v != _velocidad) {
        _velocidad = v;
        Q_EMIT velocidadChanged();
    }
    _emitirEstado();
    if (_prefs)
        co_await _prefs->ponerReal(u"velocidad"_s, v);
}

QCoro::Task<> MusicHandler::cambiarFundido(int segundos)
{
    if (segundos != _fundido) {
        _fundido = segundos;
        Q_EMIT fundidoChanged();
    }
    if (segundos == 0) {
        _cancelarRampa();
        _factorRampa = 1.0;
        _aplicarVolumen();
    }
    if (_prefs)
        co_await _prefs->ponerEntero(u"fundido"_s, segundos);
}

QCoro::Task<> MusicHandler::cambiarAutoplay(bool si)
{
    if (si != _autoplay) {
        _autoplay = si;
        Q_EMIT autoplayChanged();
    }
    if (_prefs)
        co_await _prefs->ponerBool(u"autoplay"_s, si);
}

void MusicHandler::programarTemporizador(ms d)
{
    cancelarTemporizador();
    _finTemporizador = _reloj.ahora().addMSecs(d.count());
    Q_EMIT finTemporizadorChanged();
    _temporizador->iniciar(d, false);
}

void MusicHandler::cancelarTemporizador()
{
    _temporizador->parar();
    if (_finTemporizador) {
        _finTemporizador.reset();
        Q_EMIT finTemporizadorChanged();
    }
    if (_pararAlAcabar) {
        _pararAlAcabar = false;
        Q_EMIT pararAlAcabarChanged();
    }
}

void MusicHandler::temporizadorAlAcabarCancion()
{
    cancelarTemporizador();
    _pararAlAcabar = true;
    Q_EMIT pararAlAcabarChanged();
}

void MusicHandler::_alDispararTemporizador()
{
    _finTemporizador.reset();
    Q_EMIT finTemporizadorChanged();
    // Fade out over 4 s, then the player's own pause (no queue save), then
    // the factor back to 1 so that the next play is not silent.
    _rampaVolumen(fundidoDormir, 0.0);
    _esperaDormir->iniciar(fundidoDormir, false);
}
