#pragma once

#include <QByteArray>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QObject;
class QQmlEngine;

namespace pruebas {

// Builds an object from QML text on `motor`, `propiedades` set before its
// bindings run. Text that does not begin with its own import or pragma lines
// gets the QtQuick and Brisalumen imports; the engine is given the
// program's import path. Null, the errors logged as a warning, when the text
// does not build.
[[nodiscard]] std::unique_ptr<QObject> crearDesdeQml(QQmlEngine *motor, const QByteArray &qml,
    const QVariantMap &propiedades = {}, const QUrl &direccion = QUrl(QStringLiteral("qrc:/prueba.qml")));

} // namespace pruebas
