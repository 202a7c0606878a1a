/*
 * Defines the one logging category for downloads, its name fixed here.
 */
#include "downloads_log.h"

Q_LOGGING_CATEGORY(lcDownloads, "brisalumen.downloads")
