#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

namespace bl {

// The bytes of a picture fetched through `red` (the engine's network, with
// its "Referer" and disk cache), bounded by the picture cap and by `limite`;
// nothing when the request fails, times out or brings too much.
QCoro::Task<std::optional<QByteArray>> bajarImagen(
    QNetworkAccessManager *red, QUrl url, std::chrono::milliseconds limite);

} // namespace bl
