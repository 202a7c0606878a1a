/*
 * Defines the logging category that the update check writes to.
 */
#include "actualizaciones_log.h"

Q_LOGGING_CATEGORY(lcActualizaciones, "brisalumen.actualizaciones")
