#include "bajar_imagen.h"

#include "api/limite_respuesta.h"

#include <QCoroNetworkReply>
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
    QByteArray cuerpo = respuesta->read(maximoImagen + 1);
    if (cuerpo.size() > maximoImagen)
        co_return std::nullopt;
    co_return cuerpo;
}

} // namespace bl
