#pragma once

#include <QLoggingCategory>

// Start-up: fonts, platform services and the root view. Each top folder
// of the library has its own category like this one (folder_log.h).
Q_DECLARE_LOGGING_CATEGORY(lcArranque)
