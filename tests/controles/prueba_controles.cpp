#include "arranque/recursos.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace Qt::StringLiterals;

// The theme and the styled controls: each builds without QML errors, and
// tooltips double as accessible names.
class PruebaControles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(bl::cargarFuentes());
        QVERIFY(QFontDatabase::families().contains(u"Inter"_s));
        QVERIFY(QFontDatabase::families().contains(u"Material Icons"_s));
    }

    void construye_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::newRow("tema")
            << u"Item { property color c: Tema.acento; property int d: Tema.duracionAviso }"_s;
        QTest::newRow("icono") << u"Icono { nombre: \"play_arrow\" }"_s;
        QTest::newRow("botones")
            << u"Row { BotonRelleno { text: \"Reintentar\"; icono: \"refresh\" } "
               "BotonTonal { text: \"a\" } BotonTexto { text: \"Ver todo\" } "
               "BotonContorno { text: \"b\" } BotonIcono { icono: \"more_vert\"; sugerencia: \"Más opciones\" } }"_s;
        QTest::newRow("campo") << u"CampoTexto { etiqueta: \"Correo\"; placeholderText: \"tu@correo\" }"_s;
        QTest::newRow("deslizador") << u"Deslizador { value: 0.4 }"_s;
        QTest::newRow("interruptor") << u"Interruptor { text: \"Reanudar\"; checked: true }"_s;
        QTest::newRow("chip") << u"Chip { text: \"Opening\"; checked: true }"_s;
        QTest::newRow("menu")
            << u"Item { MenuEmergente { ElementoMenu { text: \"Añadir a la cola\"; icono: \"queue_music\" } SeparadorMenu {} } }"_s;
        QTest::newRow("dialogo")
            << u"Item { Dialogo { title: \"Nueva playlist\"; botones: [BotonTexto { text: \"Cancelar\" }] } }"_s;
        QTest::newRow("hoja") << u"Item { HojaInferior { titulo: \"Canción\" } }"_s;
        QTest::newRow("pila") << u"PilaPaginas { width: 200; height: 200; initialItem: Item {} }"_s;
    }

    void construye()
    {
        QFETCH(QString, qml);
        QQuickView vista;
        vista.engine()->addImportPath(u"qrc:/"_s);
        QQmlComponent c(vista.engine());
        c.setData(
            QByteArray("import QtQuick\nimport Brisalumen\n") + qml.toUtf8(), QUrl(u"qrc:/prueba.qml"_s));
        QScopedPointer<QObject> o(c.create());
        QVERIFY2(o,
            qPrintable(c.errorString() + u" "_s
                + (c.errors().isEmpty() ? QString() : c.errors().constLast().toString())));
    }

    // Rows come and go in lists: controls with tooltips are created and
    // destroyed many times in one window.
    void crearYDestruir()
    {
        QQuickView vista;
        vista.engine()->addImportPath(u"qrc:/"_s);
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        for (int i = 0; i < 5; ++i) {
            QQmlComponent c(vista.engine());
            c.setData("import QtQuick\nimport Brisalumen\nRow { BotonIcono { sugerencia: \"Más opciones\" } "
                      "Chip { text: \"a\" } }",
                QUrl(u"qrc:/prueba.qml"_s));
            auto *item = qobject_cast<QQuickItem *>(c.create());
            QVERIFY2(item, qPrintable(c.errorString()));
            item->setParentItem(vista.contentItem());
            QTest::qWait(20);
            delete item;
        }
    }

    void sugerenciaEsNombreAccesible()
    {
        QQuickView vista;
        vista.engine()->addImportPath(u"qrc:/"_s);
        QQmlComponent c(vista.engine());
        c.setData("import QtQuick\nimport Brisalumen\nBotonIcono { icono: \"more_vert\"; sugerencia: \"Más "
                  "opciones\" }",
            QUrl(u"qrc:/prueba.qml"_s));
        QScopedPointer<QObject> o(c.create());
        QVERIFY2(o,
            qPrintable(c.errorString() + u" "_s
                + (c.errors().isEmpty() ? QString() : c.errors().constLast().toString())));
        auto *item = qobject_cast<QQuickItem *>(o.get());
        item->setParentItem(vista.contentItem());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        QAccessibleInterface *ia = QAccessible::queryAccessibleInterface(item);
        QVERIFY(ia);
        QCOMPARE(ia->text(QAccessible::Name), u"Más opciones"_s);
        QCOMPARE(item->property("activeFocusOnTab").toBool(), true);
    }
};

QTEST_MAIN(PruebaControles)
#include "prueba_controles.moc"
