#pragma once

#include "api_error.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// What the views' requests settle with: {ok: true, valor} or {ok: false,
// mensaje, sinConexion}. A QmlTask has no failure path of its own, so a
// failed request becomes an ordinary result that the view shows.
namespace bl::qml {

[[nodiscard]] inline QVariant exito(const QVariant &valor = {})
{
    return QVariantMap{{QStringLiteral("ok"), true}, {QStringLiteral("valor"), valor}};
}

[[nodiscard]] inline QVariant fallo(const ApiError &e)
{
    return QVariantMap{{QStringLiteral("ok"), false}, {QStringLiteral("mensaje"), e.mensaje},
        {QStringLiteral("codigo"), e.codigo}, {QStringLiteral("sinConexion"), e.sinConexion}};
}

[[nodiscard]] inline QVariant fallo(const QString &mensaje)
{
    return QVariantMap{{QStringLiteral("ok"), false}, {QStringLiteral("mensaje"), mensaje},
        {QStringLiteral("codigo"), 0}, {QStringLiteral("sinConexion"), false}};
}

} // namespace bl::qml
