#pragma once

#include <QLoggingCategory>

// The views: links, screens, navigation and the start screen.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
