// The suites' precompiled header, built once (with pruebas_comun) and
// reused by every suite: the library's heavy headers and QtTest's.
#pragma once

#include "precompilada.h"

#include <QAccessible>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
