/*
 * Keeps the home feed in one object shared by C++ and QML. A load stores its feed or its exception
 * and then signals; the message is worked out from the stored exception on each read.
 */
#include "portada.h"

#include "api.h"
#include "api_log.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

Portada::Portada(QObject *padre) : QObject(padre) {}

Portada &Portada::i()
{
    static Portada instancia;
    return instancia;
}

Portada *Portada::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&i(), QQmlEngine::CppOwnership);
    return &i();
}

QCoro::Task<> Portada::cargar()
{
    try {
        // Awaited into a local first, so a throw here leaves `_datos` untouched.
        HomeData datos = co_await Api::i().home();
        _datos = std::move(datos);
        _error = nullptr;
    } catch (...) {
        _error = std::current_exception();
    }
    Q_EMIT cambiado();
}

void Portada::recargar()
{
    // The pointer is a parameter, not a capture: the coroutine frame keeps its own copy after the
    // lambda is gone.
    [](Portada *p) -> QCoro::Task<> { co_await p->cargar(); }(this);
}

std::optional<QString> Portada::mensajeError() const
{
    if (!_error)
        return std::nullopt;
    try {
        std::rethrow_exception(_error);
    } catch (const ApiError &e) {
        return e.mensaje;
    } catch (const std::exception &e) {
        qCWarning(lcApi) << "Home feed:" << e.what();
        return u"Algo ha fallado."_s;
    } catch (...) {
        return u"Algo ha fallado."_s;
    }
}

QVariant Portada::qmlDatos() const
{
    return _datos ? QVariant::fromValue(*_datos) : QVariant();
}
