// The library's precompiled header: the Qt, QCoro and JSON headers that
// most of its files include, parsed once per build instead of once per
// file. Each file still includes what it uses (a build with
// -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON checks that). Never
// <QGuiApplication> here: it turns every file's qApp into a cast to
// QGuiApplication, wrong (UBSan says so) under a QCoreApplication.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QCoroQmlTask>
#include <QCoroSignal>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>
