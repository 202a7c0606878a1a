// Volume, the fade length, speed, autoplay and the sleep timer, as settings
// (the fades and the timer themselves: fundidos.h, temporizador_sueno.h).
#include "almacen/almacen.h"
#include "music_handler.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The player gets the chosen volume times the fade factor: 0.8 halfway through a fade (0.5) gives
// 0.4. _volumen itself stays as chosen.
void MusicHandler::_aplicarVolumen()
{
    _p->setVolumen(std::clamp(_volumen * _fundidos->factor(), 0.0, 1.0));
}

QCoro::Task<> MusicHandler::cambiarVolumen(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    if (v != _volumen) {
        _volumen = v;
        Q_EMIT volumenChanged();
    }
    _aplicarVolumen();
    // Null until iniciar has opened the store; before that a change takes effect but isn't saved.
    if (_prefs)
        co_await _prefs->ponerReal(u"volumen"_s, _volumen);
}

// Muting is a volume of 0 with the old one remembered: 0.6 goes to 0 and back to 0.6. With nothing
// remembered, 0.7 is used.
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
        // The player goes first: if it refuses, neither the property nor the stored speed changes.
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
    // With no fade length left, a fade under way is dropped too.
    if (segundos == 0)
        _fundidos->quitar();
    if (_prefs)
        co_await _prefs->ponerEntero(u"fundido"_s, segundos);
}

// The new value holds at once, before the write is awaited.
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
    _sueno->programar(d);
}

void MusicHandler::cancelarTemporizador()
{
    _sueno->cancelar();
}

void MusicHandler::temporizadorAlAcabarCancion()
{
    _sueno->alAcabarCancion();
}
