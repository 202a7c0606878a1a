#pragma once

#include <QLoggingCategory>

// Requests to the service: method, path and outcome. Never the token or a body.
Q_DECLARE_LOGGING_CATEGORY(lcApi)
