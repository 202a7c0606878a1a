#include "red_imagenes.h"

#include "api/limite_respuesta.h"
#include "api/respuesta_acotada.h"
#include "configuracion.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace bl {

namespace {

constexpr qint64 kTamanoCache = 200LL * 1024 * 1024;

// Adds the Referer on the way out; everything else is the stock manager.
class RedConReferer : public QNetworkAccessManager {
public:
    RedConReferer(QUrl origen, QObject *padre) : QNetworkAccessManager(padre), _origen(std::move(origen)) { }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *datos) override
    {
        QNetworkRequest peticion(original);
        ponerReferer(peticion, _origen);
        QNetworkReply *respuesta = QNetworkAccessManager::createRequest(op, peticion, datos);
        // A picture over the cap is a failed picture; a picture is read as
        // it arrives, so that the cap bounds what the network buffers too.
        if (op == GetOperation)
            return new RespuestaAcotada(respuesta, maximoImagen, &reservaImagenes(), this);
        limitarRespuesta(respuesta, maximoImagen);
        return respuesta;
    }

private:
    QUrl _origen;
};

} // namespace

QUrl origenServicio()
{
    return QUrl(QString::fromUtf8(config::origen));
}

bool esDelOrigen(const QUrl &direccion, const QUrl &origen)
{
    const auto puerto = [](const QUrl &u) { return u.port(u.scheme() == u"https"_s ? 443 : 80); };
    return direccion.scheme() == origen.scheme()
        && direccion.host().compare(origen.host(), Qt::CaseInsensitive) == 0
        && puerto(direccion) == puerto(origen);
}

void ponerReferer(QNetworkRequest &peticion, const QUrl &origen)
{
    if (!esDelOrigen(peticion.url(), origen))
        return;
    QString base =
        origen.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    peticion.setRawHeader("Referer", (base + u'/').toUtf8());
}

FabricaRedImagenes::FabricaRedImagenes(QUrl origen) : _origen(std::move(origen))
{
}

QString FabricaRedImagenes::carpetaCache(int n)
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/imagenes/"_s
        + QString::number(n);
}

QNetworkAccessManager *FabricaRedImagenes::create(QObject *padre)
{
    // Called once per engine thread that loads pictures; each network gets
    // its own cache folder, as a disk cache is not shared between managers.
    auto *red = new RedConReferer(_origen, padre);
    auto *cache = new QNetworkDiskCache(red);
    cache->setCacheDirectory(carpetaCache(_creadas.fetch_add(1)));
    cache->setMaximumCacheSize(kTamanoCache);
    red->setCache(cache);
    return red;
}

} // namespace bl
