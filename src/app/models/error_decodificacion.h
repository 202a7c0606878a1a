#pragma once

#include <QString>

#include <stdexcept>

// A record could not be built from the JSON the service sent: a required
// field is missing or a field has a type its rule does not accept. This is
// an ordinary error, not a request failure; it reaches whoever asked for
// the data.
class ErrorDecodificacion : public std::runtime_error {
public:
    explicit ErrorDecodificacion(const QString &mensaje);

    [[nodiscard]] QString mensaje() const { return QString::fromUtf8(what()); }
};
