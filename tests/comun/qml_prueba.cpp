/*
 * Builds QML objects from text and opens bare views for tests, reporting failure as null instead
 * of throwing.
 */
#include "qml_prueba.h"

#include "comun.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pruebas {

std::unique_ptr<QObject> crearDesdeQml(
    QQmlEngine *motor, const QByteArray &qml, const QVariantMap &propiedades, const QUrl &direccion)
{
    // The engine may be shared by many calls, so the path is added only once.
    if (!motor->importPathList().contains(u"qrc:/"_s))
        motor->addImportPath(u"qrc:/"_s);
    const QByteArray inicio = qml.trimmed();
    const bool propias = inicio.startsWith("import") || inicio.startsWith("pragma");
    QQmlComponent c(motor);
    c.setData(propias ? qml : "import QtQuick\nimport Brisalumen\n" + qml, direccion);
    if (!c.isReady()) {
        qWarning().noquote() << c.errorString();
        return nullptr;
    }
    // The caller owns the object and must destroy it before the engine, which outlives the local
    // component.
    std::unique_ptr<QObject> o(c.createWithInitialProperties(propiedades));
    if (!o)
        qWarning().noquote() << c.errorString();
    return o;
}

std::unique_ptr<QQuickView> mostrarVista(QSize tamano, const QColor &fondo)
{
    auto vista = std::make_unique<QQuickView>();
    vista->engine()->addImportPath(u"qrc:/"_s);
    vista->setColor(fondo);
    vista->resize(tamano);
    apartarPuntero();
    vista->show();
    if (!QTest::qWaitForWindowExposed(vista.get()))
        return nullptr;
    return vista;
}

} // namespace pruebas
