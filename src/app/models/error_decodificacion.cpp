/*
 * Stores the message as UTF-8, the encoding mensaje() decodes it with.
 */
#include "error_decodificacion.h"

ErrorDecodificacion::ErrorDecodificacion(const QString &mensaje) : std::runtime_error(mensaje.toStdString())
{
}
