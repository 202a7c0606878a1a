#pragma once

#include <QLoggingCategory>

// The update check: why no notice was shown.
Q_DECLARE_LOGGING_CATEGORY(lcActualizaciones)
