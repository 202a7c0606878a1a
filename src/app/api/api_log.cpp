/*
 * Defines the request log's category once; logging filter rules match its string name.
 */
#include "api_log.h"

Q_LOGGING_CATEGORY(lcApi, "brisalumen.api")
