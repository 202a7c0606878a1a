/*
 * Stops a network reply once its announced or received size passes a limit. The mark is a dynamic
 * property on the reply itself, so it lasts exactly as long as the reply.
 */
#include "limite_respuesta.h"

#include <QNetworkReply>

namespace bl {

namespace {
constexpr char marca[] = "brisalumen_excedida";
}

void limitarRespuesta(QNetworkReply *respuesta, qint64 maximo)
{
    const auto cortar = [respuesta] {
        if (excedida(respuesta))
            return;
        // The mark goes first because `abort` emits `finished` before it returns, and a handler
        // there may already ask `excedida`.
        marcarExcedida(respuesta);
        respuesta->abort();
    };
    // An announced length is known with the headers, before any body.
    QObject::connect(respuesta, &QNetworkReply::metaDataChanged, respuesta, [respuesta, maximo, cortar] {
        const QVariant largo = respuesta->header(QNetworkRequest::ContentLengthHeader);
        if (largo.isValid() && largo.toLongLong() > maximo)
            cortar();
    });
    QObject::connect(respuesta, &QNetworkReply::downloadProgress, respuesta,
        [maximo, cortar](qint64 recibidos, qint64 total) {
            // `total` is -1 while the length is unknown; the received count then decides.
            if (recibidos > maximo || total > maximo)
                cortar();
        });
}

void marcarExcedida(QNetworkReply *respuesta)
{
    respuesta->setProperty(marca, true);
}

bool excedida(const QNetworkReply *respuesta)
{
    return respuesta->property(marca).toBool();
}

} // namespace bl
