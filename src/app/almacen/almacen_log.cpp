/*
 * Defines the logging category for loading and saving the preferences file.
 */
#include "almacen_log.h"

Q_LOGGING_CATEGORY(lcAlmacen, "brisalumen.almacen")
