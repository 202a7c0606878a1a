/*
 * Runs the start-up checks of the platform services one after another and logs those that fail.
 * Each step returns an empty optional on success or an error text, which informar turns into a
 * warning. The bus connection is awaited on a worker first; the other steps then run in the order
 * of the table.
 */
#include "registro.h"

#include "almacen/almacen.h"
#include "arranque_log.h"
#include "configuracion.h"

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

// sessionBus opens the shared connection on its first call, which is what may block. Outside Linux
// there is no bus to reach and the step succeeds.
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
    // mkpath also succeeds when the folder already exists, so only an empty location or a failed
    // creation is reported.
    if (datos.isEmpty() || !QDir().mkpath(datos))
        return u"cannot create the data folder \"%1\""_s.arg(datos);
    return std::nullopt;
}

std::optional<QString> compartir()
{
    if (!QGuiApplication::clipboard())
        return u"no clipboard"_s;
    return std::nullopt;
}

// Reads the key-value store once, so every later opening shares that copy.
std::optional<QString> almacenPreferencias()
{
    Almacen::i();
    if (!Almacen::carpetaSoporte())
        return u"no data folder for the preferences"_s;
    return std::nullopt;
}

void informar(const char *nombre, const std::optional<QString> &error)
{
    if (error)
        qCWarning(lcArranque).noquote() << "not registered:" << nombre << u"- "_s + *error;
}

} // namespace

QCoro::Task<> registrarServicios()
{
    // Connecting may have to start a bus first; the GUI thread's event loop
    // (and the QML loader that waits on it) runs meanwhile.
    const std::optional<QString> medios = co_await QtConcurrent::run(sesionMultimedia);
    informar("media session", medios);
    // The order matters: AppDataLocation is built from the organisation and application names, so
    // the package data has to be set before the folders are created.
    const std::pair<const char *, Paso> pasos[] = {
        {"package data", datosPaquete},
        {"application folders", carpetasAplicacion},
        {"sharing", compartir},
        {"preferences store", almacenPreferencias},
    };
    // An error is only logged, so the steps after it still run and the caller is not told.
    for (const auto &[nombre, paso] : pasos)
        informar(nombre, paso());
}

} // namespace bl
