#pragma once

#include <QLoggingCategory>

// Sign-in and the protected token. Never the token itself.
Q_DECLARE_LOGGING_CATEGORY(lcSession)
