#pragma once

#include <QCoroTask>

namespace bl {

// Prepares the platform services the application uses, in a fixed order:
// media session, package information, application folders, sharing, the
// preferences store and the opening of web addresses. A service that fails
// prints one debug line naming it and the error; the others still run.
// The media session's bus is reached on a worker, so the event loop runs
// while it connects.
QCoro::Task<> registrarServicios();

// The package information alone (organisation, application name, version):
// what the local state's folder is named after. Part of the services above;
// callers that read the local state before them call it first.
void ponerDatosPaquete();

} // namespace bl
