#pragma once

#include <QLoggingCategory>

// Offline downloads: the index, files and covers.
Q_DECLARE_LOGGING_CATEGORY(lcDownloads)
