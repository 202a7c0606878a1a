#pragma once

#include <QLoggingCategory>

// The window and the scene graph chosen for it.
Q_DECLARE_LOGGING_CATEGORY(lcVentana)
