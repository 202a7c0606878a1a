/*
 * Registers QCoro's QML types once per process, however often it is called.
 */
#include "tareas_qml.h"

#include <QCoroQml>

#include <mutex>

void registrarTareasQml()
{
    static std::once_flag una;
    std::call_once(una, [] { QCoro::Qml::registerTypes(); });
}
