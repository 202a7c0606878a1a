/*
 * Defines the logging category `lcUi`, which the views' messages use.
 */
#include "ui_log.h"

Q_LOGGING_CATEGORY(lcUi, "brisalumen.ui")
