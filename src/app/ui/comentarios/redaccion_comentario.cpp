/*
 * Sends a comment or a reply in two steps, keeping the taken text in `_pendiente` and the
 * request's progress in `_enviando`. `empezar` fills the first, and `_enviar` refuses to run
 * without it. The object counts as busy while either is set, so both share one change signal.
 */
#include "redaccion_comentario.h"

#include "api/api.h"
#include "logica_comentarios.h"
#include "puente/resultado_qml.h"

#include <QPointer>

using namespace Qt::StringLiterals;

RedaccionComentario::RedaccionComentario(QObject *padre) : QObject(padre)
{
}

void RedaccionComentario::setCancion(qint64 c)
{
    if (c == _cancion)
        return;
    // A reply target belongs to the previous song's thread, so it goes before the change is
    // announced.
    _cancion = c;
    dejarDeResponder();
    Q_EMIT cancionChanged();
}

QString RedaccionComentario::autorRespondido() const
{
    return _respondiendoA ? _respondiendoA->user().displayName() : QString();
}

QVariant RedaccionComentario::qmlRespondiendoA() const
{
    return _respondiendoA ? QVariant::fromValue(*_respondiendoA) : QVariant();
}

void RedaccionComentario::responder(const Comentario &c)
{
    _respondiendoA = c;
    Q_EMIT respondiendoAChanged();
}

void RedaccionComentario::dejarDeResponder()
{
    if (!_respondiendoA)
        return;
    _respondiendoA.reset();
    Q_EMIT respondiendoAChanged();
}

void RedaccionComentario::setEnviando(bool e)
{
    if (e == _enviando)
        return;
    _enviando = e;
    Q_EMIT enviandoChanged();
}

bool RedaccionComentario::empezar(const QString &texto)
{
    if (ocupada())
        return false;
    auto limpio = bl::comentarios::textoAEnviar(texto);
    if (!limpio)
        return false;
    _pendiente = std::move(limpio);
    Q_EMIT enviandoChanged();
    return true;
}

// Does nothing once the request is out: from then on `_enviar` clears the text.
void RedaccionComentario::abandonar()
{
    if (!_pendiente || _enviando)
        return;
    _pendiente.reset();
    Q_EMIT enviandoChanged();
}

QCoro::QmlTask RedaccionComentario::enviar()
{
    return _enviar();
}

QCoro::Task<QVariant> RedaccionComentario::_enviar()
{
    if (!_pendiente || _enviando)
        co_return bl::qml::fallo(u"No hay nada que enviar."_s);
    // The view may destroy this object or change its song during the wait, so the request uses
    // copies and members are reached through `yo` afterwards.
    QPointer<RedaccionComentario> yo = this;
    const QString texto = *_pendiente;
    const qint64 cancion = _cancion;
    std::optional<qint64> padre;
    if (_respondiendoA)
        padre = _respondiendoA->id();
    setEnviando(true);
    QVariant r = co_await bl::qml::resultado(Api::i().comentar(cancion, texto, padre));
    if (!yo)
        co_return r;
    // Dropped after a failure too, so another try starts with `empezar`. Clearing it before
    // `setEnviando(false)` lets listeners read `ocupada` as false.
    yo->_pendiente.reset();
    // Only a reply that went out ends the reply; answering another comment
    // meanwhile is kept.
    if (r.toMap().value(u"ok"_s).toBool() && yo->_respondiendoA && padre
        && yo->_respondiendoA->id() == *padre)
        yo->dejarDeResponder();
    yo->setEnviando(false);
    co_return r;
}
