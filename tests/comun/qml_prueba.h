#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QObject;
class QQmlEngine;
class QQuickView;

namespace pruebas {

// Builds an object from QML text on `motor`, `propiedades` set before its
// bindings run. Text that does not begin with its own import or pragma lines
// gets the QtQuick and Brisalumen imports; the engine is given the
// program's import path. Null, the errors logged as a warning, when the text
// does not build.
[[nodiscard]] std::unique_ptr<QObject> crearDesdeQml(QQmlEngine *motor, const QByteArray &qml,
    const QVariantMap &propiedades = {}, const QUrl &direccion = QUrl(QStringLiteral("qrc:/prueba.qml")));

// A view of `tamano` with the program's import path, shown with the real
// pointer out of its way (see apartarPuntero); null when it never shows.
[[nodiscard]] std::unique_ptr<QQuickView> mostrarVista(QSize tamano, const QColor &fondo = Qt::white);

} // namespace pruebas
