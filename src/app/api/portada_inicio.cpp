/*
 * Loads the home feed for C++ and QML while letting loads overlap. Each load takes a number from
 * `_pedidas`, and on its return that number is compared with those of the shown feed and failure
 * to decide whether its result still counts.
 */
#include "portada_inicio.h"

#include "api.h"
#include "api_log.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

Portada::Portada(QObject *padre) : QObject(padre)
{
}

Portada &Portada::i()
{
    static Portada instancia;
    return instancia;
}

Portada *Portada::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function-local static, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(&i(), QQmlEngine::CppOwnership);
    return &i();
}

QCoro::Task<> Portada::cargar()
{
    const quint64 numero = ++_pedidas;
    // Signals only when the count leaves or reaches zero, so overlapping loads look like one.
    if (++_enCurso == 1)
        Q_EMIT cargandoChanged();
    std::optional<HomeData> datos;
    std::exception_ptr error;
    try {
        datos = co_await Api::i().home();
    } catch (...) {
        error = std::current_exception();
    }
    if (--_enCurso == 0)
        Q_EMIT cargandoChanged();
    // A feed counts unless a newer one is shown, and clears only an older
    // failure; a failure counts only when no newer load was started, since
    // that one will decide.
    if (datos) {
        // If load 2 has already delivered, load 1 arrives with 1 <= 2 and is dropped.
        if (numero <= _numeroDatos)
            co_return;
        _datos = std::move(datos);
        _numeroDatos = numero;
        // If load 2 failed first, a late feed from load 1 is shown but the failure of 2 stays.
        if (numero > _numeroError)
            _error = nullptr;
    } else {
        if (numero != _pedidas)
            co_return;
        _error = error;
        _numeroError = numero;
    }
    Q_EMIT changed();
}

void Portada::recargar()
{
    if (cargando())
        return;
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
