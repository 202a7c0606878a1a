#include "tareas_qml.h"

#include <QCoreApplication>
#include <QCoroQml>

#include <mutex>

void registrarTareasQml()
{
    static std::once_flag una;
    std::call_once(una, [] { QCoro::Qml::registerTypes(); });
}

// Before any engine can be made: every engine then knows the task type,
// whichever singleton it meets first.
Q_COREAPP_STARTUP_FUNCTION(registrarTareasQml)
