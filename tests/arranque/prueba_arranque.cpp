/*
 * Starts the application on a QQuickView and checks what the user would first see: the window's
 * title, size, colour and state, and the files the interface loads. The cases share the
 * process-wide store and preferences, so what one case saves is there for those after it, and Qt
 * Test runs them in the order they are declared.
 */
#include "almacen/almacen.h"
#include "arranque/main.h"
#include "arranque/recursos.h"
#include "esperar.h"
#include "prefs/preferencias.h"

#include <QCoroTask>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the real start-up routine on a window made the way the host makes it.
class PruebaArranque : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Has to stay ahead of sinMaximizar, which stores a preference that must be absent here.
    void primeraVez()
    {
        QQuickView ventana;
        ventana.setGeometry(10, 10, 1280, 720);
        auto arranque = brisalumen::main(ventana, {});

        // Polled, because the window may appear only once the event loop has run.
        QTRY_VERIFY_WITH_TIMEOUT(ventana.isVisible(), 5000);
        QCOMPARE(ventana.title(), u"Brisalumen Music"_s);
        QCOMPARE(ventana.minimumSize(), QSize(380, 600));
        QCOMPARE(ventana.color(), QColor(7, 8, 13));
        QVERIFY(ventana.color().alpha() == 255);
        // No stored preferences: a first run opens maximized.
        QVERIFY(ventana.windowStates() & Qt::WindowMaximized);
        QCOMPARE(ventana.status(), QQuickView::Ready);
        QVERIFY(ventana.rootObject());

        QCOMPARE(QCoreApplication::applicationName(), u"Brisalumen Music"_s);
        QCOMPARE(QCoreApplication::organizationName(), u"Brisalumen"_s);
    }

    // Neither the setting nor the last run asks for a maximized window.
    void sinMaximizar()
    {
        // Both changes are awaited so that the store holds them before start-up begins.
        QVERIFY(pruebas::esperar(Almacen::i().ponerBool(u"abrir_maximizada"_s, false)));
        QVERIFY(pruebas::esperar(Almacen::i().eliminar(u"ventana_max"_s)));
        QQuickView ventana;
        auto arranque = brisalumen::main(ventana, {});
        QTRY_VERIFY_WITH_TIMEOUT(ventana.isVisible(), 5000);
        QVERIFY(!Preferencias::i().abrirMaximizada());
        QVERIFY(!(ventana.windowStates() & Qt::WindowMaximized));
    }

    void assetsDelBundle()
    {
        QVERIFY2(QFile::exists(bl::rutaAsset(u"logo.png")), qPrintable(bl::rutaAsset(u"logo.png")));
        QVERIFY(QFile::exists(bl::rutaAsset(u"fonts/MaterialIcons-Regular.ttf")));
        QVERIFY(QFile::exists(bl::rutaAsset(u"fonts/Inter-Regular.otf")));
    }
};

QTEST_MAIN(PruebaArranque)
#include "prueba_arranque.moc"
