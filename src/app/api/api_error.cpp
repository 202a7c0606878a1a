/*
 * Fills `_what` from the member `mensaje`, because `m` has already been moved from.
 */
#include "api_error.h"

ApiError::ApiError(QString m, int c, bool s)
    : mensaje(std::move(m)), codigo(c), sinConexion(s), _what(mensaje.toStdString())
{
}
