/*
 * Imitates a player's states and signals without sound. Each open takes a number from _apertura,
 * and a later open or a stop makes that number stale. State and playing changes go through
 * _ponerEstado and _ponerSonando, which signal only real changes.
 */
#include "reproductor_falso.h"

#include <QCoroSignal>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace pruebas {

QCoro::Task<> ReproductorFalso::abrir(Fuente fuente, std::optional<ms> desde)
{
    abiertas.append(fuente);
    desdes.append(desde);
    const quint64 esta = ++_apertura;
    _ponerSonando(false);
    _ponerEstado(Estado::Cargando);
    if (aperturaManual) {
        // The player may be destroyed during the wait, so no member is touched until this pointer
        // has been checked.
        QPointer<ReproductorFalso> yo = this;
        co_await qCoro(this, &ReproductorFalso::_aperturaLista);
        if (!yo)
            co_return;
    }
    // One terminarApertura() releases all waiting opens: the newest goes on and the older ones end
    // here with an error. An open stopped by parar() ends the same way.
    if (esta != _apertura)
        throw Error(u"interrumpida"_s, true);
    if (fallan.contains(fuente.direccion)) {
        _ponerEstado(Estado::Inactivo);
        throw Error(u"no se pudo abrir %1"_s.arg(fuente.direccion));
    }
    _posicion = desde.value_or(ms {0});
    // A listed source may hold an empty length, which stays unknown instead of falling back to the
    // default.
    const std::optional<ms> d =
        duraciones.contains(fuente.direccion) ? duraciones.value(fuente.direccion) : duracionPorDefecto;
    if (d != _duracion) {
        _duracion = d;
        Q_EMIT duracionChanged(_duracion);
    }
    _ponerEstado(Estado::Listo);
}

void ReproductorFalso::terminarApertura()
{
    Q_EMIT _aperturaLista();
}

void ReproductorFalso::reproducir()
{
    // Counted before the check below, so a request that has no effect is recorded too.
    ++reproducciones;
    if (_estado == Estado::Completado)
        return; // a finished source stays at its end until it is moved
    _ponerSonando(true);
}

void ReproductorFalso::pausar()
{
    ++pausas;
    _ponerSonando(false);
}

void ReproductorFalso::parar()
{
    ++_apertura;
    _posicion = ms {0};
    _ponerSonando(false);
    _ponerEstado(Estado::Inactivo);
}

void ReproductorFalso::buscar(ms posicion)
{
    busquedas.append(posicion);
    // With no source open the seek is recorded but moves nothing.
    if (_estado == Estado::Inactivo || _estado == Estado::Cargando)
        return;
    _posicion = posicion;
    // A seek after the end leaves Completado, which lets reproducir() start again.
    _ponerEstado(Estado::Listo);
    Q_EMIT posicionChanged(_posicion);
}

void ReproductorFalso::setVolumen(double volumen)
{
    _volumen = volumen;
    volumenes.append(volumen);
}

void ReproductorFalso::setVelocidad(double velocidad)
{
    // Thrown before the speed is stored, so the old one stays in force.
    if (rechazarVelocidad)
        throw Error(u"velocidad rechazada"_s);
    _velocidad = velocidad;
    Q_EMIT evento();
}

void ReproductorFalso::avanzarA(ms p)
{
    _posicion = p;
    Q_EMIT posicionChanged(p);
}

void ReproductorFalso::terminar()
{
    // With an unknown length the position stays where it was.
    if (_duracion)
        _posicion = *_duracion;
    // Playing goes off first, so listeners to the state change already see a silent player.
    _ponerSonando(false);
    _ponerEstado(Estado::Completado);
}

void ReproductorFalso::fallarReproduccion(const QString &texto)
{
    _ponerSonando(false);
    _ponerEstado(Estado::Inactivo);
    Q_EMIT error(texto);
}

void ReproductorFalso::_ponerEstado(Estado e)
{
    if (e == _estado)
        return;
    _estado = e;
    Q_EMIT estadoChanged(e);
    Q_EMIT evento();
}

void ReproductorFalso::_ponerSonando(bool s)
{
    if (s == _sonando)
        return;
    _sonando = s;
    Q_EMIT sonandoChanged(s);
}

} // namespace pruebas
