/*
 * Keeps the chosen chart and type and fetches the matching songs. Each choice ends in cargar,
 * which gives the request a new turn number; _pedir compares it with the current one after the
 * await to decide whether its answer still counts. A separate counter of running requests drives
 * the busy flag, so overtaken requests count there as well.
 */
#include "estado_rankings.h"

#include "api/api.h"
#include "logica_rankings.h"
#include "models/error_decodificacion.h"

#include <QPointer>

using namespace Qt::StringLiterals;

EstadoRankings::EstadoRankings(QObject *padre) : QObject(padre)
{
}

QVariantList EstadoRankings::qmlCanciones() const
{
    return comoVariantes(_canciones);
}

void EstadoRankings::elegirGrafica(const QString &grafica)
{
    // Keeps _grafica among the keys of the chart table; an unknown key does not even reload.
    if (!LogicaRankings::graficas().contains(grafica))
        return;
    if (grafica != _grafica) {
        _grafica = grafica;
        Q_EMIT graficaChanged();
    }
    cargar();
}

void EstadoRankings::elegirTipo(const QString &tipo)
{
    if (tipo != _tipo) {
        _tipo = tipo;
        Q_EMIT tipoChanged();
    }
    cargar();
}

void EstadoRankings::cargar()
{
    // If turn 1 answers after turn 2 was started, 1 no longer equals _turno and its songs or error
    // are dropped. The chart and type travel by value because the members may change during the
    // await.
    _pedir(++_turno, _grafica, _tipo);
}

void EstadoRankings::_ponerError(const QString &e)
{
    if (e == _error)
        return;
    _error = e;
    Q_EMIT errorChanged();
}

QCoro::Task<> EstadoRankings::_pedir(quint64 turno, QString grafica, QString tipo)
{
    QPointer<EstadoRankings> yo = this;
    // cargando() is _enCurso > 0, so its signal is needed only on the steps from 0 to 1 and from 1
    // to 0.
    if (++_enCurso == 1)
        Q_EMIT cargandoChanged();
    QString fallo;
    std::optional<QList<Song>> canciones;
    try {
        const std::optional<QString> filtro = tipo.isEmpty() ? std::nullopt : std::optional<QString>(tipo);
        canciones = co_await Api::i().ranking(grafica, filtro);
    } catch (const ApiError &e) {
        fallo = e.mensaje;
    } catch (const ErrorDecodificacion &e) {
        fallo = e.mensaje();
    }
    // The object was destroyed during the await; even the counter below is out of reach.
    if (!yo)
        co_return;
    if (turno == _turno) {
        if (canciones) {
            // The songs, their chart and hayRespuesta share cancionesChanged, so all three are set
            // before it is emitted.
            _canciones = std::move(*canciones);
            _graficaMostrada = grafica;
            _hayRespuesta = true;
            _ponerError({});
            Q_EMIT cancionesChanged();
        } else {
            // A failure leaves the songs and graficaMostrada as they were. The general text covers
            // an error that carries no message.
            _ponerError(fallo.isEmpty() ? u"Algo ha fallado."_s : fallo);
        }
    }
    // Outside the turn check: a dropped answer must also lower the count, or the screen would stay
    // busy.
    if (--_enCurso == 0)
        Q_EMIT cargandoChanged();
}
