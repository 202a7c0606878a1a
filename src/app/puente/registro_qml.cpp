/*
 * Supplies what happens when a view passes a value of the wrong type: a debug warning naming the
 * calling function, and a task that yields a failure result.
 */
#include "registro_qml.h"

#include "resultado_qml.h"
#include "ui/ui_log.h"

using namespace Qt::StringLiterals;

namespace bl::qml::detalle {

void avisarRegistroAjeno(const QVariant &dado, QMetaType esperado, const std::source_location &donde)
{
#ifndef QT_NO_DEBUG
    // An invalid QVariant has no type name to print, hence the separate text.
    qCWarning(lcUi).nospace() << donde.function_name() << ": expected a " << esperado.name() << ", got "
                              << (dado.isValid() ? dado.metaType().name() : "undefined");
#else
    Q_UNUSED(dado);
    Q_UNUSED(esperado);
    Q_UNUSED(donde);
#endif
}

namespace {
QCoro::Task<QVariant> fallida()
{
    // Nothing is awaited, so the task is already finished when returned.
    co_return fallo(u"Algo ha fallado."_s);
}
} // namespace

QCoro::QmlTask tareaFallida()
{
    return fallida();
}

} // namespace bl::qml::detalle
