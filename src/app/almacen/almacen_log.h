#pragma once

#include <QLoggingCategory>

// The preferences file: loading and writing failures.
Q_DECLARE_LOGGING_CATEGORY(lcAlmacen)
