#pragma once

#include <QByteArrayView>

#include <nlohmann/json.hpp>

namespace bl::api {

// Turns an answer that arrived (HTTP status and body) into the service's
// JSON object, or throws ApiError: a body that is not UTF-8 JSON holding an
// object; a status above 399; an object whose "ok" is false.
[[nodiscard]] nlohmann::json decodificarRespuesta(int estado, QByteArrayView cuerpo);

} // namespace bl::api
