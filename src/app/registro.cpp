/*
 * Runs the start-up steps one after another and logs a warning for each that fails, without
 * stopping the rest. A step returns an absent value on success or the text of its error. The
 * session bus is checked first on a worker thread, and the remaining steps follow in the order of
 * their table.
 */
#include "registro.h"

#include "almacen.h"
#include "configuracion.h"
#include "registro_log.h"

#include <QClipboard>
#include <QCoroFuture>
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QtConcurrent>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace bl {

namespace {

using Paso = std::function<std::optional<QString>()>;

// The first use of sessionBus() opens the connection and may block, which is why the caller runs
// this off the GUI thread. Other systems have nothing to check.
std::optional<QString> sesionMultimedia()
{
#ifdef Q_OS_LINUX
    if (!QDBusConnection::sessionBus().isConnected())
        return QDBusConnection::sessionBus().lastError().message();
#endif
    return std::nullopt;
}

std::optional<QString> datosPaquete()
{
    ponerDatosPaquete();
    return std::nullopt;
}

} // namespace

void ponerDatosPaquete()
{
    QCoreApplication::setOrganizationName(u"Brisalumen"_s);
    QCoreApplication::setApplicationName(u"Brisalumen Music"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(config::version));
    QGuiApplication::setApplicationDisplayName(u"Brisalumen Music"_s);
    QGuiApplication::setDesktopFileName(u"brisalumen-music"_s);
}

namespace {

std::optional<QString> carpetasAplicacion()
{
    const QString datos = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty path means Qt found no location. mkpath also succeeds when the folder already
    // exists, so later runs pass.
    if (datos.isEmpty() || !QDir().mkpath(datos))
        return u"no se puede crear la carpeta de datos «%1»"_s.arg(datos);
    return std::nullopt;
}

std::optional<QString> compartir()
{
    if (!QGuiApplication::clipboard())
        return u"sin portapapeles"_s;
    return std::nullopt;
}

// Reads the key-value store once, so every later opening shares that copy.
std::optional<QString> almacenPreferencias()
{
    Almacen::i();
    if (!Almacen::carpetaSoporte())
        return u"no hay carpeta de datos para las preferencias"_s;
    return std::nullopt;
}

void informar(const char *nombre, const std::optional<QString> &error)
{
    if (error)
        qCWarning(lcArranque).noquote() << "No se registró" << nombre << u": "_s + *error;
}

} // namespace

QCoro::Task<> registrarServicios()
{
    // Connecting may have to start a bus first; the GUI thread's event loop
    // (and the QML loader that waits on it) runs meanwhile.
    const std::optional<QString> medios = co_await QtConcurrent::run(sesionMultimedia);
    informar("sesión multimedia", medios);
    // Order matters: AppDataLocation is built from the organization and application names, so the
    // package step must come before the folders step, or another folder would be created.
    const std::pair<const char *, Paso> pasos[] = {
        {"información del paquete", datosPaquete},
        {"carpetas de la aplicación", carpetasAplicacion},
        {"compartir", compartir},
        {"almacén de preferencias", almacenPreferencias},
    };
    for (const auto &[nombre, paso] : pasos)
        informar(nombre, paso());
}

} // namespace bl
