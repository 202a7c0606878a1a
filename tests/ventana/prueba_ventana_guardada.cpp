/*
 * Checks how the window's size and maximized state are stored and read back. Sizes out of range
 * give way to 1280x820, a burst of resizes ends in a single write, and mini mode stores nothing.
 * The cases share one window, handed to GestorVentana before the first of them, and one store,
 * from which the three keys are removed before each case or row.
 */
#include "almacen/almacen.h"
#include "esperar.h"
#include "ventana/gestor_ventana.h"
#include "ventana/ventana_guardada.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class PruebaVentanaGuardada : public QObject {
    Q_OBJECT

    QQuickWindow _ventana;

    static void limpiar()
    {
        for (const char *c : {"ventana_w", "ventana_h", "ventana_max"})
            Almacen::i().eliminar(QString::fromLatin1(c));
    }

private Q_SLOTS:
    void initTestCase()
    {
        GestorVentana::i().iniciar(&_ventana);
        // A short delay keeps the wait for a postponed save brief.
        GuardadoVentana::i().setRetraso(50ms);
    }
    void init() { limpiar(); }

    void leer_data()
    {
        QTest::addColumn<QVariant>("ancho");
        QTest::addColumn<QVariant>("alto");
        QTest::addColumn<QSizeF>("esperado");
        const QSizeF porDefecto(1280, 820);
        QTest::newRow("nada guardado") << QVariant() << QVariant() << porDefecto;
        QTest::newRow("válido") << QVariant(1000.0) << QVariant(700.0) << QSizeF(1000, 700);
        QTest::newRow("en los mínimos") << QVariant(380.0) << QVariant(600.0) << QSizeF(380, 600);
        QTest::newRow("en los máximos") << QVariant(10000.0) << QVariant(10000.0) << QSizeF(10000, 10000);
        // One bad side discards both: 300x900 becomes 1280x820, not 1280x900.
        QTest::newRow("estrecho") << QVariant(300.0) << QVariant(900.0) << porDefecto;
        QTest::newRow("enorme") << QVariant(12000.0) << QVariant(800.0) << porDefecto;
        QTest::newRow("bajo") << QVariant(800.0) << QVariant(599.0) << porDefecto;
        QTest::newRow("solo el ancho") << QVariant(800.0) << QVariant() << porDefecto;
    }
    void leer()
    {
        QFETCH(QVariant, ancho);
        QFETCH(QVariant, alto);
        QFETCH(QSizeF, esperado);
        // An invalid variant leaves the key out altogether, which is a different case from storing
        // 0.
        if (ancho.isValid())
            Almacen::i().ponerReal(u"ventana_w"_s, ancho.toDouble());
        if (alto.isValid())
            Almacen::i().ponerReal(u"ventana_h"_s, alto.toDouble());
        Almacen::i().reiniciar();
        const VentanaGuardada g = pruebas::esperar(VentanaGuardada::leer());
        QCOMPARE(g.tamano, esperado);
        QCOMPARE(g.maximizada, false);
    }

    void unaRafagaEscribeUnaVez()
    {
        _ventana.resize(900, 700);
        _ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&_ventana));
        // Created once the window is up, so saves signalled before the burst are not counted.
        QSignalSpy guardados(&Almacen::i(), &Almacen::guardado);
        // Sixty sizes, 901 to 960, each asking for a save; the last one has to win.
        for (int w = 901; w <= 960; ++w) {
            _ventana.resize(w, 700);
            VentanaGuardada::guardarPronto();
        }
        QTRY_COMPARE_WITH_TIMEOUT(Almacen::i().leerReal(u"ventana_w"_s).value_or(0), 960.0, 3000);
        QCOMPARE(Almacen::i().leerReal(u"ventana_h"_s).value_or(0), 700.0);
        QCOMPARE(Almacen::i().leerBool(u"ventana_max"_s), std::optional<bool>(false));
        // The value can be read back before the signal of the save has come, so that is awaited
        // separately.
        QTRY_VERIFY(!guardados.isEmpty());
        QCOMPARE(guardados.size(), 1); // the whole burst in one rewrite
        Almacen::i().reiniciar();
        QCOMPARE(VentanaGuardada::leerAhora().tamano, QSizeF(960, 700));
    }

    void nadaEnModoMini()
    {
        bool mini = true;
        GuardadoVentana::i().setModoMini([&] { return mini; });
        _ventana.resize(700, 650);
        // Saves without the delay, so the absence of the key can be checked at once.
        GuardadoVentana::i().guardarAhora();
        QVERIFY(!Almacen::i().contiene(u"ventana_w"_s));
        mini = false;
        GuardadoVentana::i().guardarAhora();
        QCOMPARE(Almacen::i().leerReal(u"ventana_w"_s).value_or(0), 700.0);
        // The callback refers to the local variable mini, so it is removed before that goes out of
        // scope.
        GuardadoVentana::i().setModoMini({});
    }
};

// A real window is shown, which needs a GUI application.
QTEST_MAIN(PruebaVentanaGuardada)
#include "prueba_ventana_guardada.moc"
