/*
 * Keeps the shown score and average consistent while requests are pending. A new song and a valid
 * new score both raise _pedido, and an answer is applied only if the number it started with is
 * still the current one. setDetalle has to run first, because _valorar takes the song id from the
 * stored detail.
 */
#include "valoracion_cancion.h"

#include "api/api.h"
#include "logica_detalle.h"
#include "puente/resultado_qml.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ValoracionCancion::ValoracionCancion(QObject *padre) : QObject(padre)
{
}

void ValoracionCancion::setDetalle(const SongDetail &d)
{
    // The same song again (a reload) keeps what the user did here.
    if (_iniciada && d.song().id() == _detalle.song().id())
        return;
    _detalle = d;
    _iniciada = true;
    ++_pedido;
    _media = d.rating();
    _miNota.reset();
    if (d.myRating())
        _miNota = int(*d.myRating());
    Q_EMIT detalleChanged();
    Q_EMIT changed();
}

qint64 ValoracionCancion::cuenta() const
{
    // With 12 ratings in the detail and no own score there, a score given here shows 13. Changing
    // that score stays at 13, since only its presence counts.
    return _detalle.ratingCount() + (!_detalle.myRating() && _miNota ? 1 : 0);
}

bool ValoracionCancion::conMedia() const
{
    return _detalle.ratingCount() > 0 || _miNota.has_value();
}

QString ValoracionCancion::textoMedia() const
{
    return bl::detalle::textoMedia(_media);
}

QString ValoracionCancion::textoCuenta() const
{
    return u"  ("_s + QString::number(cuenta()) + u")"_s;
}

QCoro::QmlTask ValoracionCancion::valorar(int n)
{
    return _valorar(n);
}

QCoro::Task<QVariant> ValoracionCancion::_valorar(int n)
{
    if (n < 1 || n > 10)
        co_return bl::qml::fallo(u"La puntuación debe ser un número del 1 al 10."_s);
    // The object can be destroyed while the request is pending, so after the await it is reached
    // only through this pointer.
    QPointer<ValoracionCancion> yo = this;
    const std::optional<int> antes = _miNota;
    const quint64 pedido = ++_pedido;
    const qint64 cancion = _detalle.song().id();
    _miNota = n;
    Q_EMIT changed();
    QVariant r = co_await bl::qml::resultado(Api::i().valorar(cancion, n));
    // A later score (or another song) decides what shows.
    if (!yo || pedido != yo->_pedido)
        co_return r;
    const QVariantMap m = r.toMap();
    if (m.value(u"ok"_s).toBool())
        yo->_media = m.value(u"valor"_s).toDouble();
    else
        yo->_miNota = antes;
    Q_EMIT yo->changed();
    co_return r;
}
