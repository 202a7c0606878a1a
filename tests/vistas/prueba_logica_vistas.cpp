/*
 * Checks the small decisions behind the views by calling functions with plain numbers, mostly from
 * data tables, and then follows a notice through its life. The functions get positions, sizes and
 * limits as arguments, so those cases need no window. An empty optional from the scrolling
 * functions means that nothing should move. The notice case works on the shared Avisos object,
 * shortens its duration and puts it back at the end.
 */
#include "ui/vistas/avisos.h"
#include "ui/vistas/logica_vistas.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace bl::vistas;

// The decisions of the shared views: wheel, arrows, avatar colour, badge,
// and the notice's life.
class PruebaLogicaVistas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rueda_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("mayus");
        QTest::addColumn<double>("pos");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("esperado"); // NaN: not claimed
        // NaN marks "no result" because every ordinary number, 0 included, can be a real target.
        // It never equals itself, so rueda() has to test it with isnan.
        const double no = std::nan("");
        QTest::newRow("vertical sin mayúsculas: la página") << 0.0 << 120.0 << false << 100.0 << 500.0 << no;
        // The delta is added to the position: 100 + 120 = 220.
        QTest::newRow("vertical con mayúsculas: la tira") << 0.0 << 120.0 << true << 100.0 << 500.0 << 220.0;
        QTest::newRow("horizontal") << -50.0 << 0.0 << false << 100.0 << 500.0 << 50.0;
        // Only dx counts when both axes move: 100 + 30 = 130, with the 120 of dy left out.
        QTest::newRow("horizontal gana al vertical") << 30.0 << 120.0 << true << 100.0 << 500.0 << 130.0;
        // The strip is already at its limit, so the event is left unclaimed instead of giving a
        // target equal to the position.
        QTest::newRow("al final no se reclama") << 0.0 << 120.0 << true << 500.0 << 500.0 << no;
        QTest::newRow("al principio hacia atrás") << -40.0 << 0.0 << false << 0.0 << 500.0 << no;
        // 450 + 120 = 570 is cut to the limit of 500. It is still claimed, because the strip does
        // move.
        QTest::newRow("se recorta al final") << 0.0 << 120.0 << true << 450.0 << 500.0 << 500.0;
        // 30 - 120 = -90 is cut to 0, a real target that must not be confused with no result.
        QTest::newRow("se recorta al principio") << -120.0 << 0.0 << false << 30.0 << 500.0 << 0.0;
        QTest::newRow("nada que desplazar") << 80.0 << 0.0 << false << 0.0 << 0.0 << no;
    }

    void rueda()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, mayus);
        QFETCH(double, pos);
        QFETCH(double, max);
        QFETCH(double, esperado);
        const auto r = objetivoRueda(dx, dy, mayus, pos, max);
        if (std::isnan(esperado)) {
            QVERIFY(!r);
        } else {
            // QVERIFY leaves the case on failure, so the optional is never read while empty.
            QVERIFY(r);
            QCOMPARE(*r, esperado);
        }
    }

    void flechas()
    {
        // Up to 4 pixels from an end counts as being at that end: 4 shows no arrow, 4.5 does, and
        // 496 of 500 leaves just 4 ahead.
        QVERIFY(!hayAnteriores(0));
        QVERIFY(!hayAnteriores(4));
        QVERIFY(hayAnteriores(4.5));
        QVERIFY(haySiguientes(0, 500));
        QVERIFY(!haySiguientes(496, 500));
        QVERIFY(!haySiguientes(0, 0));
        // The expected step is 80% of the 1000 wide view: 0 + 800 = 800. The next two are cut to
        // the limits: 4800 + 800 = 5600 gives 5000, and 500 - 800 = -300 gives 0.
        QCOMPARE(destinoFlecha(0, 1000, 5000, 1), 800.0);
        QCOMPARE(destinoFlecha(4800, 1000, 5000, 1), 5000.0);
        QCOMPARE(destinoFlecha(500, 1000, 5000, -1), 0.0);
    }

    // Scrolling so that a span shows whole: view 0-500 of content 0-2000,
    // 16 px of margin. -1 stands for "stays where it is".
    void posicionParaMostrar_data()
    {
        QTest::addColumn<double>("desde");
        QTest::addColumn<double>("hasta");
        QTest::addColumn<double>("posicion");
        QTest::addColumn<double>("esperada");
        QTest::newRow("ya se ve") << 100.0 << 200.0 << 0.0 << -1.0;
        // The end plus the margin has to meet the view's lower edge: 700 + 16 - 500 = 216.
        QTest::newRow("debajo") << 600.0 << 700.0 << 0.0 << 216.0;
        // The start minus the margin becomes the new position: 300 - 16 = 284.
        QTest::newRow("encima") << 300.0 << 400.0 << 500.0 << 284.0;
        QTest::newRow("cortado por abajo") << 450.0 << 550.0 << 0.0 << 66.0;
        // 16 - 16 = 0 and 484 + 16 = 500 touch both edges exactly, which still counts as shown.
        QTest::newRow("margen justo") << 16.0 << 484.0 << 0.0 << -1.0;
        // The span can't fit, so its start wins: 800 - 16 = 784, not the 1116 that its end would
        // ask for.
        QTest::newRow("más largo que la vista") << 800.0 << 1600.0 << 0.0 << 784.0;
        // 1990 + 16 - 500 = 1506 is beyond the last position, 2000 - 500 = 1500, and is cut to it.
        QTest::newRow("al final, dentro de los límites") << 1950.0 << 1990.0 << 0.0 << 1500.0;
        QTest::newRow("al principio") << 0.0 << 40.0 << 300.0 << 0.0;
    }
    void posicionParaMostrar()
    {
        QFETCH(double, desde);
        QFETCH(double, hasta);
        QFETCH(double, posicion);
        QFETCH(double, esperada);
        // The full name is needed because this slot has the same name and hides the function.
        // After the position come the view's length, the lowest and highest positions and the
        // margin.
        const auto r = bl::vistas::posicionParaMostrar(desde, hasta, posicion, 500, 0, 1500, 16);
        if (esperada < 0)
            QVERIFY(!r);
        else
            QCOMPARE(r.value_or(-1), esperada);
    }

    void colorDelAvatar()
    {
        // The order matters: the profile's id picks the colour by its absolute value modulo 5, so
        // -7 and 7 both give index 2.
        const QRgb colores[] = {0xffff3d5a, 0xffb44dff, 0xff4d7cff, 0xff22c55e, 0xfff5b83d};
        for (qint64 id = -7; id <= 7; ++id)
            QCOMPARE(colorAvatar(id, u"X"_s).rgba(), colores[(id < 0 ? -id : id) % 5]);
        // Without a profile: stable for the same initial, and not all alike.
        QCOMPARE(colorAvatar(std::nullopt, u"M"_s), colorAvatar(std::nullopt, u"M"_s));
        QSet<QRgb> vistos;
        for (const QString &l : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s})
            vistos.insert(colorAvatar(std::nullopt, l).rgba());
        QVERIFY(vistos.size() > 1);
    }

    void insignia()
    {
        // Zero and negative counts give an empty text; from 10 on the text stays at "9+".
        QCOMPARE(textoInsignia(0), QString());
        QCOMPARE(textoInsignia(-3), QString());
        QCOMPARE(textoInsignia(1), u"1"_s);
        QCOMPARE(textoInsignia(9), u"9"_s);
        QCOMPARE(textoInsignia(10), u"9+"_s);
        QCOMPARE(textoInsignia(250), u"9+"_s);
    }

    // A notice replaces the one shown and hides after its time.
    void aviso()
    {
        Avisos &a = Avisos::i();
        // A short time keeps the wait for hiding brief. The object is shared, so the end of the
        // case restores the default.
        a.setDuracion(150);
        QVERIFY(!a.visible());
        a.aviso(u"Añadida a tus favoritas"_s);
        QVERIFY(a.visible());
        QCOMPARE(a.texto(), u"Añadida a tus favoritas"_s);
        const int serie = a.serie();
        a.aviso(u"Quitada de tus favoritas"_s);
        QCOMPARE(a.texto(), u"Quitada de tus favoritas"_s);
        // The serial goes up by one even though a notice was still showing, so a replacement can
        // be told from the one before it.
        QCOMPARE(a.serie(), serie + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!a.visible(), 3000);

        QSignalSpy pulsada(&a, &Avisos::accionPulsada);
        // This notice brings its own 5 seconds, so when it is gone right after the press, the
        // press hid it and not the timer.
        a.avisoConAccion(u"Hay una versión nueva de la app: 1.3.0"_s, u"Descargar"_s, 5000);
        QCOMPARE(a.accion(), u"Descargar"_s);
        a.pulsarAccion();
        QCOMPARE(pulsada.size(), 1);
        QVERIFY(!a.visible());
        a.setDuracion(Avisos::kDuracion);
    }

    // A menu keeps a corner at the pointer and opens towards the free space.
    void esquinaMenu_data()
    {
        QTest::addColumn<QPointF>("punto");
        QTest::addColumn<QPointF>("esquina");
        // A 200 × 300 menu in a 1000 × 800 window, 8 pixels from the edges.
        QTest::newRow("room right and below") << QPointF(100, 100) << QPointF(100, 100);
        // 700 + 300 would pass the lower limit of 792, so the menu's bottom goes to the pointer:
        // 700 - 300 = 400.
        QTest::newRow("near the bottom: up") << QPointF(100, 700) << QPointF(100, 400);
        QTest::newRow("near the right: left") << QPointF(900, 100) << QPointF(700, 100);
        QTest::newRow("bottom-right corner") << QPointF(950, 790) << QPointF(750, 490);
        // 492 + 300 = 792 is exactly 800 minus the margin of 8, so the menu still opens downwards.
        QTest::newRow("just fits below") << QPointF(10, 492) << QPointF(10, 492);
    }
    void esquinaMenu()
    {
        QFETCH(QPointF, punto);
        QFETCH(QPointF, esquina);
        // Qualified for the same reason as above: the slot's own name hides the function.
        QCOMPARE(bl::vistas::esquinaMenu(punto, {200, 300}, {1000, 800}, 8), esquina);
        // Taller than the window fits neither way: pushed inside.
        QCOMPARE(bl::vistas::esquinaMenu({100, 100}, {200, 900}, {1000, 800}, 8).y(), 8.0);
    }
};

// A core application is enough here: the notice's timer needs an event loop, but nothing opens a
// window.
QTEST_GUILESS_MAIN(PruebaLogicaVistas)
#include "prueba_logica_vistas.moc"
