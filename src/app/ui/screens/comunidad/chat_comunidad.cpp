/*
 * Keeps a chat's message list in step with the service: a full load replaces the model, while
 * polls and sends append what is newer than its last id. _generacion ties each answer to the load
 * it belongs to, and _cargas holds polls back while a load runs. The object can be destroyed while
 * a request waits, so the coroutines hold a QPointer to it and test that before they touch a
 * member again.
 */
#include "chat_comunidad.h"

#include "api/api.h"
#include "logica_chat.h"
#include "puente/resultado_qml.h"
#include "ui/nav/app_nav.h"

#include <QPointer>

using namespace bl::chat;

ChatComunidad::ChatComunidad(QObject *padre) : QObject(padre)
{
    _sondeo.setInterval(5000);
    connect(&_sondeo, &QTimer::timeout, this, &ChatComunidad::alSondear);
    _sondeo.start();
}

void ChatComunidad::setActiva(bool activa)
{
    if (activa == _activa)
        return;
    _activa = activa;
    Q_EMIT activaChanged();
}

void ChatComunidad::setIntervaloSondeo(int ms)
{
    if (ms == _sondeo.interval())
        return;
    // start sets the period and also restarts the wait, so the new period counts from now.
    _sondeo.start(ms);
    Q_EMIT intervaloSondeoChanged();
}

void ChatComunidad::setError(const QString &e)
{
    if (e == _error)
        return;
    _error = e;
    Q_EMIT errorChanged();
}

QCoro::Task<> ChatComunidad::cargar()
{
    QPointer<ChatComunidad> yo = this;
    const quint64 generacion = ++_generacion;
    // With two overlapping loads the count goes 0, 1, 2, 1, 0, and the signal goes out only on the
    // first and last step, where cargando() changes.
    if (_cargas++ == 0)
        Q_EMIT cargandoChanged();
    setError({});
    try {
        QList<Comentario> mensajes = co_await Api::i().chat();
        if (yo && generacion == _generacion) {
            _modelo.setHoy(QDate::currentDate());
            _modelo.reemplazar(std::move(mensajes));
        }
    } catch (const ApiError &e) {
        if (yo && generacion == _generacion)
            setError(e.mensaje);
    } catch (const ErrorDecodificacion &e) {
        if (yo && generacion == _generacion)
            setError(e.mensaje());
    }
    if (yo && --_cargas == 0)
        Q_EMIT cargandoChanged();
}

QCoro::Task<int> ChatComunidad::nuevos()
{
    if (_modelo.cuenta() == 0 || cargando())
        co_return 0;
    QPointer<ChatComunidad> yo = this;
    // Read but not bumped: a poll leaves loads valid, while a load started during the wait voids
    // this answer, since the list it would extend is being replaced.
    const quint64 generacion = _generacion;
    try {
        const QList<Comentario> respuesta = co_await Api::i().chat(_modelo.ultimoId());
        if (!yo || generacion != _generacion || respuesta.isEmpty())
            co_return 0;
        _modelo.setHoy(QDate::currentDate());
        co_return _modelo.anadir(respuesta);
    } catch (const ApiError &) {
    } catch (const ErrorDecodificacion &) {
    }
    co_return 0;
}

QCoro::Task<bool> ChatComunidad::enviar(QString texto)
{
    const auto t = textoAEnviar(texto);
    if (!t || _enviando)
        co_return false;
    QPointer<ChatComunidad> yo = this;
    _enviando = true;
    Q_EMIT enviandoChanged();
    try {
        co_await Api::i().enviarChat(*t);
        // nuevos catches ApiError and ErrorDecodificacion itself, so a posted message still gives
        // true when the fetch after it fails in one of those ways.
        if (yo)
            co_await nuevos();
    } catch (...) {
        // The flag must drop before the exception goes on, or later sends would be turned away as
        // still running.
        if (yo) {
            _enviando = false;
            Q_EMIT enviandoChanged();
        }
        throw;
    }
    if (yo) {
        _enviando = false;
        Q_EMIT enviandoChanged();
    }
    co_return true;
}

void ChatComunidad::alSondear()
{
    // nuevos would give 0 by itself on an empty list or during a load; testing both here lets
    // sondeado report that nothing was asked.
    const bool pedir =
        debeSondear(_activa, AppNav::i().pestana()) && !_pidiendo && _modelo.cuenta() > 0 && !cargando();
    if (pedir) {
        _pidiendo = true;
        // The pointer is a parameter because parameters are copied into the coroutine's frame,
        // while captures would die with the lambda at the end of this statement.
        [](QPointer<ChatComunidad> yo) -> QCoro::Task<> {
            co_await yo->nuevos();
            if (yo)
                yo->_pidiendo = false;
        }(this);
    }
    Q_EMIT sondeado(pedir);
}

QCoro::QmlTask ChatComunidad::_cargar()
{
    return bl::qml::resultado(cargar());
}

QCoro::QmlTask ChatComunidad::_nuevos()
{
    return bl::qml::resultado(nuevos());
}

QCoro::QmlTask ChatComunidad::_enviar(const QString &texto)
{
    return bl::qml::resultado(enviar(texto));
}
