#pragma once

#include "api/api_error.h"
#include "models/error_decodificacion.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <stdexcept>
#include <type_traits>

// What every operation a view waits for settles with: {ok: true, valor} or
// {ok: false, mensaje, codigo, sinConexion}. A QmlTask has no failure path
// of its own, so a failure becomes an ordinary result that the view shows.
// Views wait through Tareas.promesa (Tareas.qml).
namespace bl::qml {

[[nodiscard]] inline QVariant exito(const QVariant &valor = {})
{
    return QVariantMap {{QStringLiteral("ok"), true}, {QStringLiteral("valor"), valor}};
}

[[nodiscard]] inline QVariant fallo(const ApiError &e)
{
    return QVariantMap {{QStringLiteral("ok"), false}, {QStringLiteral("mensaje"), e.mensaje},
        {QStringLiteral("codigo"), e.codigo}, {QStringLiteral("sinConexion"), e.sinConexion}};
}

[[nodiscard]] inline QVariant fallo(const QString &mensaje)
{
    return QVariantMap {{QStringLiteral("ok"), false}, {QStringLiteral("mensaje"), mensaje},
        {QStringLiteral("codigo"), 0}, {QStringLiteral("sinConexion"), false}};
}

// Runs an operation for a view: its value (as a QVariant) or its failure
// as a result. Request failures carry the service's message; the store's
// and the decoders' errors carry their own text.
template<typename T>
QCoro::Task<QVariant> resultado(QCoro::Task<T> tarea)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(tarea);
            co_return exito();
        } else {
            T valor = co_await std::move(tarea);
            co_return exito(QVariant::fromValue(std::move(valor)));
        }
    } catch (const ApiError &e) {
        co_return fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return fallo(e.mensaje());
    } catch (const std::runtime_error &e) {
        co_return fallo(QString::fromUtf8(e.what()));
    }
}

} // namespace bl::qml
