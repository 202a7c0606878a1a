/*
 * Latches one flag from whichever comes first, a frame swapped by the given window or a timer
 * running since construction, and then drops both sources.
 */
#include "primer_cuadro.h"

#include <QTimerEvent>

PrimerCuadro::PrimerCuadro(QObject *padre) : QObject(padre)
{
    _reloj = startTimer(_limite, Qt::CoarseTimer);
}

void PrimerCuadro::setVentana(QQuickWindow *v)
{
    if (v == _ventana)
        return;
    QObject::disconnect(_conexion);
    _ventana = v;
    // frameSwapped comes from the render thread; the queued connection
    // brings it to this object's thread.
    if (v && !_hecho)
        _conexion =
            connect(v, &QQuickWindow::frameSwapped, this, &PrimerCuadro::_marcar, Qt::QueuedConnection);
    Q_EMIT ventanaChanged();
}

void PrimerCuadro::setLimite(int ms)
{
    if (ms == _limite)
        return;
    _limite = ms;
    // The wait starts again from zero: going from 500 to 800 after 300 ms ends it about 1100 ms
    // after construction.
    if (!_hecho) {
        killTimer(_reloj);
        _reloj = startTimer(std::max(0, ms), Qt::CoarseTimer);
    }
    Q_EMIT limiteChanged();
}

void PrimerCuadro::timerEvent(QTimerEvent *e)
{
    if (e->timerId() == _reloj)
        _marcar();
}

void PrimerCuadro::_marcar()
{
    // A queued frame can still arrive after the timer has ended the wait.
    if (_hecho)
        return;
    _hecho = true;
    QObject::disconnect(_conexion);
    killTimer(_reloj);
    _reloj = 0;
    Q_EMIT hechoChanged();
}
