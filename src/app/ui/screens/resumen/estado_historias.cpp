/*
 * Moves a story between pages and keeps the state of its clock, without measuring time itself.
 * Taps and the end of a page go through ir, which either stops the clock or changes page and calls
 * empezar. A restart is announced by a growing serie, while holds and the pause key only switch
 * between running and paused.
 */
#include "estado_historias.h"

#include <algorithm>

EstadoHistorias::EstadoHistorias(QObject *padre) : QObject(padre)
{
}

void EstadoHistorias::setTotal(int n)
{
    n = std::max(0, n);
    if (n == _total)
        return;
    _total = n;
    Q_EMIT totalChanged();
    // Shrinking from 5 pages to 3 while on page 4 moves to page 2 and restarts its clock. A total
    // of 0 leaves the page number alone, as there is no last page to move to.
    if (_total > 0 && _pagina >= _total) {
        _pagina = _total - 1;
        Q_EMIT paginaChanged();
        empezar();
    }
}

void EstadoHistorias::setReloj(Reloj r)
{
    if (r == _reloj)
        return;
    _reloj = r;
    Q_EMIT relojChanged();
}

void EstadoHistorias::empezar()
{
    // setReloj stays silent when the clock is already running, so serie is what tells the view to
    // start again from 0.
    ++_serie;
    Q_EMIT serieChanged();
    setReloj(Corriendo);
}

void EstadoHistorias::ir(int n)
{
    n = std::max(0, n);
    if (n >= _total) {
        // On page 2 of 3, siguiente asks for 3 and ends here with the page unchanged. With no
        // pages, any request stops the clock.
        setReloj(Detenido);
        return;
    }
    if (n != _pagina) {
        _pagina = n;
        Q_EMIT paginaChanged();
    }
    empezar();
}

void EstadoHistorias::tocar(qreal x, qreal ancho)
{
    // On a width of 400 the border is 120: x = 119 goes back, x = 120 goes forward.
    if (x < ancho * 0.3)
        anterior();
    else
        siguiente();
}

void EstadoHistorias::pulsar()
{
    // A stopped clock is left alone; were it marked as paused, soltar would set it running again.
    if (_reloj == Corriendo)
        setReloj(Pausado);
}

void EstadoHistorias::soltar()
{
    if (_reloj == Pausado)
        setReloj(Corriendo);
}

void EstadoHistorias::alternarPausa()
{
    if (_reloj == Corriendo)
        setReloj(Pausado);
    else if (_reloj == Pausado)
        setReloj(Corriendo);
}

void EstadoHistorias::reiniciar()
{
    if (_pagina != 0) {
        _pagina = 0;
        Q_EMIT paginaChanged();
    }
    // Restarts the clock on page 0 too. Unlike ir(0), this sets it running even while the total is
    // still 0.
    empezar();
}
