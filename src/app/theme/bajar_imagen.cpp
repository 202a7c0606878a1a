#include "bajar_imagen.h"

#include "api/limite_respuesta.h"

#include <QCoroNetworkReply>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace bl {

QCoro::Task<std::optional<QByteArray>> bajarImagen(
    QNetworkAccessManager *red, QUrl url, std::chrono::milliseconds limite)
{
    if (!red)
        co_return std::nullopt;
    QNetworkRequest peticion(url);
    peticion.setTransferTimeout(int(limite.count()));
    QPointer<QNetworkReply> respuesta = red->get(peticion);
    limitarRespuesta(respuesta, maximoImagen);
    if (!respuesta->isFinished())
        co_await qCoro(respuesta.data()).waitForFinished(limite);
    if (!respuesta)
        co_return std::nullopt;
    respuesta->deleteLater();
    if (!respuesta->isFinished()) {
        respuesta->abort();
        co_return std::nullopt;
    }
    if (respuesta->error() != QNetworkReply::NoError)
        co_return std::nullopt;
    co_return leerHasta(*respuesta, maximoImagen);
}

std::optional<QByteArray> leerHasta(QIODevice &origen, qint64 maximo)
{
    const qint64 hay = origen.isSequential() ? origen.bytesAvailable() : origen.size() - origen.pos();
    if (hay > maximo)
        return std::nullopt;
    QByteArray bytes = origen.readAll();
    if (bytes.size() > maximo)
        return std::nullopt;
    return bytes;
}

} // namespace bl
