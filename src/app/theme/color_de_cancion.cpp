/*
 * Turns a song's inputs into one wanted colour for a view. Setters store their value and schedule
 * a single recalculation, which publishes an immediate colour and then lets a coroutine ask
 * ColorPortada for the cover's. A turn number ties each answer to the recalculation that requested
 * it.
 */
#include "color_de_cancion.h"

#include "color_portada.h"

#include <QPointer>
#include <QTimer>

namespace bl {

ColorDeCancion::ColorDeCancion(QObject *padre) : QObject(padre)
{
}

void ColorDeCancion::setHayCancion(bool v)
{
    if (v == _hayCancion)
        return;
    _hayCancion = v;
    recalcular();
    Q_EMIT entradaChanged();
}

void ColorDeCancion::setPortada(const QString &v)
{
    if (v == _portada)
        return;
    _portada = v;
    recalcular();
    Q_EMIT entradaChanged();
}

void ColorDeCancion::setColorPropio(const QColor &v)
{
    if (v == _colorPropio)
        return;
    _colorPropio = v;
    recalcular();
    Q_EMIT entradaChanged();
}

void ColorDeCancion::recalcular()
{
    // A song's inputs arrive one by one; work out the colour once they settle.
    if (_pendiente)
        return;
    _pendiente = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before any work, so an input changed by a slot of deseadoChanged schedules
        // another pass.
        _pendiente = false;
        // Raised even without a song, so an answer still awaited for the previous one no longer
        // matches.
        const quint64 turno = ++_turno;
        if (!_hayCancion) {
            fijar(QColor::fromRgba(kSinCancion));
            return;
        }
        const bool propio = _colorPropio.isValid() && _colorPropio.alpha() > 0;
        fijar(propio ? _colorPropio : QColor::fromRgba(kSinCancion));
        pedir(turno, _portada, propio ? _colorPropio : QColor());
    });
}

QCoro::Task<> ColorDeCancion::pedir(quint64 turno, QString portada, QColor propio)
{
    // The object may be destroyed during the await, so it is checked before _turno is read.
    QPointer<ColorDeCancion> yo(this);
    const QColor c = co_await ColorPortada::i().colorDePortada(
        portada, propio.isValid() ? std::optional(propio) : std::nullopt);
    if (yo && turno == yo->_turno)
        yo->fijar(c);
}

void ColorDeCancion::fijar(const QColor &c)
{
    if (c == _deseado)
        return;
    _deseado = c;
    Q_EMIT deseadoChanged();
}

} // namespace bl
