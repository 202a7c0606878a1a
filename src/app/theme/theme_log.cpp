/*
 * Defines the logging category that the cover colour code writes to.
 */
#include "theme_log.h"

Q_LOGGING_CATEGORY(lcTheme, "brisalumen.theme")
