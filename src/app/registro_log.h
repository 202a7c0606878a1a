#pragma once

#include <QLoggingCategory>

// One category per subsystem, for the debug output.
Q_DECLARE_LOGGING_CATEGORY(lcArranque)
