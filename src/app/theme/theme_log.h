#pragma once

#include <QLoggingCategory>

// Cover colours and pictures.
Q_DECLARE_LOGGING_CATEGORY(lcTheme)
