#pragma once

#include <QString>

#include <exception>
#include <string>

// The one error a request to the service raises. `mensaje` is shown to the
// user unchanged; `codigo` is the HTTP status, 0 when no answer arrived;
// `sinConexion` is true when no answer arrived at all.
class ApiError : public std::exception {
public:
    ApiError(QString mensaje, int codigo, bool sinConexion);

    QString mensaje;
    int codigo = 0;
    bool sinConexion = false;

    [[nodiscard]] const char *what() const noexcept override { return _what.c_str(); }

private:
    std::string _what;
};
