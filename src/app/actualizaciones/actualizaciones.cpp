/*
 * Fetches descargas/version.json from the service's web origin and offers an installer address
 * only when the version published there for Windows is higher than the program's own.
 * buscarActualizacion runs the network exchange and hands the body to leerArchivoVersion, which
 * parses and compares without touching the network. A failed exchange, a status other than 200 and
 * an unusable body all end as an empty optional. Actualizaciones shows this to QML as a singleton,
 * whose buscar wraps found and not found alike as a success.
 */
#include "actualizaciones.h"

#include "actualizaciones_log.h"
#include "api/api.h"
#include "api/limite_respuesta.h"
#include "configuracion.h"
#include "puente/resultado_qml.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace bl {

namespace {

QNetworkAccessManager &red()
{
    // Belongs to the application object, so the first call must come after that object exists.
    static auto *nam = new QNetworkAccessManager(qApp);
    return *nam;
}

qint64 parte(const QStringList &partes, int n)
{
    // A short version reads as if padded with zeros: "1.2" has no part 2, so it equals "1.2.0".
    if (n >= partes.size())
        return 0;
    bool ok = false;
    const qint64 v = partes.at(n).toLongLong(&ok, 10);
    return ok ? v : 0;
}

// Deletion waits for the event loop, because the reply may still be delivering a signal when the
// coroutine lets go of it.
struct BorrarDespues {
    void operator()(QNetworkReply *r) const { r->deleteLater(); }
};

} // namespace

OpcionesActualizacion OpcionesActualizacion::porDefecto()
{
    // The web origin is the client's: the build's, or the one a test points it at.
    QString origen = Api::i().origen().toString(QUrl::StripTrailingSlash);
    // A path of just "/" survives StripTrailingSlash, and the addresses built on this origin add
    // their own "/".
    if (origen.endsWith(u'/'))
        origen.chop(1);
    return {origen, std::chrono::milliseconds(10000), bl::versionPropia()};
}

QString versionPropia()
{
    const QString completa = QString::fromUtf8(config::version);
    return completa.section(u'+', 0, 0);
}

bool esMasNueva(const QString &a, const QString &b)
{
    const QStringList pa = a.split(u'.');
    const QStringList pb = b.split(u'.');
    // "1.10.0" against "1.9.3" ties at 1 and is decided by 10 > 9, where a comparison as text
    // would pick the other. Equal versions run through the loop and are not newer.
    for (int n = 0; n < 3; ++n) {
        const qint64 x = parte(pa, n), y = parte(pb, n);
        if (x != y)
            return x > y;
    }
    return false;
}

QCoro::Task<std::optional<Actualizacion>> buscarActualizacion(OpcionesActualizacion opciones)
{
    QNetworkRequest peticion(QUrl(opciones.origen + u"/descargas/version.json"_s));
    std::unique_ptr<QNetworkReply, BorrarDespues> respuesta(red().get(peticion));
    bl::limitarRespuesta(respuesta.get(), bl::maximoArchivoVersion);

    // The limit covers the whole exchange, not only silences.
    bool agotado = false;
    QTimer reloj;
    reloj.setSingleShot(true);
    reloj.setTimerType(Qt::PreciseTimer);
    // abort() makes the reply finish, and that resumes the co_await below; the flag then tells a
    // time-out from a network failure.
    QObject::connect(&reloj, &QTimer::timeout, respuesta.get(), [&agotado, r = respuesta.get()] {
        agotado = true;
        r->abort();
    });
    reloj.start(opciones.limite);
    co_await respuesta.get();
    reloj.stop();

    if (agotado) {
        qCDebug(lcActualizaciones) << "no answer within the time limit";
        co_return std::nullopt;
    }
    // When a status did arrive, the error may only be Qt's name for it, and the status test below
    // settles the matter.
    if (respuesta->error() != QNetworkReply::NoError
        && respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull()) {
        qCDebug(lcActualizaciones) << "no answer:" << respuesta->errorString();
        co_return std::nullopt;
    }
    if (respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        co_return std::nullopt;

    const QByteArray cuerpo = respuesta->readAll();
    co_return leerArchivoVersion(cuerpo, opciones.versionPropia, opciones.origen);
}

std::optional<Actualizacion> leerArchivoVersion(
    QByteArrayView cuerpo, const QString &versionPropia, const QString &origen)
{
    // The final false makes parse return a discarded value on bad JSON instead of throwing.
    const nlohmann::json raiz = nlohmann::json::parse(cuerpo.begin(), cuerpo.end(), nullptr, false);
    if (raiz.is_discarded() || !raiz.is_object())
        return std::nullopt;
    const auto archivos = raiz.find("archivos");
    if (archivos == raiz.end() || !archivos->is_object())
        return std::nullopt;
    const auto windows = archivos->find("windows");
    if (windows == archivos->end() || !windows->is_object())
        return std::nullopt;
    const auto version = windows->find("version");
    if (version == windows->end() || !version->is_string())
        return std::nullopt;
    const QString publicada = QString::fromStdString(version->get<std::string>());
    if (!esMasNueva(publicada, versionPropia))
        return std::nullopt;
    const auto nombre = windows->find("nombre");
    if (nombre == windows->end() || !nombre->is_string())
        return std::nullopt;

    // The file name is one path segment, whatever it holds ("/" included).
    const QString segmento =
        QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(nombre->get<std::string>())));
    return Actualizacion(publicada, origen + u"/descargas/"_s + segmento);
}

} // namespace bl

Actualizaciones::Actualizaciones(QObject *padre) : QObject(padre)
{
}

Actualizaciones &Actualizaciones::i()
{
    static Actualizaciones *instancia = new Actualizaciones(qApp);
    return *instancia;
}

Actualizaciones *Actualizaciones::create(QQmlEngine *, QJSEngine *)
{
    Actualizaciones &a = i();
    // Without this the QML engine could delete the object, while i() would go on handing out the
    // same pointer.
    QQmlEngine::setObjectOwnership(&a, QQmlEngine::CppOwnership);
    return &a;
}

namespace {

QCoro::Task<QVariant> buscarParaVista()
{
    const auto encontrada = co_await bl::buscarActualizacion();
    // The view gets a null value both when nothing newer exists and when the site could not be
    // asked.
    co_return bl::qml::exito(encontrada ? QVariant::fromValue(*encontrada) : QVariant());
}

} // namespace

QCoro::QmlTask Actualizaciones::buscar()
{
    return buscarParaVista();
}
