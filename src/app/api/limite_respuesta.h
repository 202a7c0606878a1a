#pragma once

#include <QtGlobal>

class QNetworkReply;

namespace bl {

// How many bytes each kind of answer may bring. Time limits bound how long
// an answer takes, these how much memory it can take: a body that never
// ends would otherwise fill memory within seconds.
inline constexpr qint64 maximoRespuestaApi = 64LL * 1024 * 1024;
// Pictures: a large cover of a few thousand pixels is 1-4 MiB as JPEG.
inline constexpr qint64 maximoImagen = 8LL * 1024 * 1024;
inline constexpr qint64 maximoArchivoVersion = 1LL * 1024 * 1024;

// Aborts the reply as soon as it announces or brings more than `maximo`
// bytes; `excedida` then tells that abort from any other.
void limitarRespuesta(QNetworkReply *respuesta, qint64 maximo);
[[nodiscard]] bool excedida(const QNetworkReply *respuesta);
// Marks a reply that is about to be aborted for bringing too much.
void marcarExcedida(QNetworkReply *respuesta);

} // namespace bl
