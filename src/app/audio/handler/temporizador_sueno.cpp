/*
 * Keeps a timed sleep and a stop at the end of the song as exclusive states: programar and
 * alAcabarCancion each clear the other state before setting their own, and the private setters
 * announce only real changes.
 */
#include "temporizador_sueno.h"

TemporizadorSueno::TemporizadorSueno(Reloj &reloj, QObject *padre)
    : QObject(padre), _reloj(reloj), _temporizador(reloj.crear(this))
{
    connect(_temporizador, &Temporizador::disparado, this, [this] {
        // The end time is cleared before disparado goes out, so its listeners already find no
        // timed sleep running.
        _ponerFin(std::nullopt);
        Q_EMIT disparado();
    });
}

void TemporizadorSueno::_ponerFin(std::optional<QDateTime> fin)
{
    if (fin == _fin)
        return;
    _fin = std::move(fin);
    Q_EMIT finChanged();
}

void TemporizadorSueno::_ponerPararAlAcabar(bool si)
{
    if (si == _pararAlAcabar)
        return;
    _pararAlAcabar = si;
    Q_EMIT pararAlAcabarChanged();
}

// Each goes straight to its state, never through "off" on the way.
void TemporizadorSueno::programar(std::chrono::milliseconds d)
{
    _ponerPararAlAcabar(false);
    _ponerFin(_reloj.ahora().addMSecs(d.count()));
    _temporizador->iniciar(d, false);
}

void TemporizadorSueno::cancelar()
{
    _temporizador->parar();
    _ponerFin(std::nullopt);
    _ponerPararAlAcabar(false);
}

void TemporizadorSueno::alAcabarCancion()
{
    _temporizador->parar();
    _ponerFin(std::nullopt);
    _ponerPararAlAcabar(true);
}
