#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include <chrono>
#include <optional>

class QIODevice;
class QNetworkAccessManager;

namespace bl {

// The bytes of a picture fetched through `red` (the engine's network, with
// its "Referer" and disk cache), bounded by the picture cap and by `limite`;
// nothing when the request fails, times out or brings too much.
QCoro::Task<std::optional<QByteArray>> bajarImagen(
    QNetworkAccessManager *red, QUrl url, std::chrono::milliseconds limite);

// All that `origen` holds (a file, a finished reply) when it is at most
// `maximo` bytes, else nothing. Only what is there is allocated: a
// `read(maximo)` reserves the whole cap for every picture.
std::optional<QByteArray> leerHasta(QIODevice &origen, qint64 maximo);

} // namespace bl
