/*
 * Defines the logging category that ventana_log.h declares for other files.
 */
#include "ventana_log.h"

Q_LOGGING_CATEGORY(lcVentana, "brisalumen.ventana")
