/*
 * Defines the start-up logging category, named "brisalumen.arranque" in logging rules.
 */
#include "arranque_log.h"

Q_LOGGING_CATEGORY(lcArranque, "brisalumen.arranque")
