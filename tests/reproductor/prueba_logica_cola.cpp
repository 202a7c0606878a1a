// The queue panel's arithmetic and texts: where a dragged row lands in the
// queue, the headings and counts, when a swipe removes a row, the notices.
#include "ui/reproductor/cola/logica_cola.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs each private slot as a test. A slot ending in _data first fills a table for the
// slot of the same name, which then runs once per row. The names and types in QFETCH must match
// those given to addColumn, since they are looked up at run time and not by the compiler.
class PruebaLogicaCola : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Row a dropped into gap b (gaps counted before the row is taken out),
    // the current song at i: the handler's from and to.
    void movimiento_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        // Row a sits at queue position i + 1 + a, here 0 + 1 + 0 = 1. Taking it out shifts the
        // gaps below it up by one, so gap 3 becomes slot 2 and hasta is 0 + 1 + 2 = 3.
        QTest::newRow("primera bajo la tercera") << 0 << 0 << 3 << 1 << 3;
        QTest::newRow("primera bajo la tercera, actual en 4") << 4 << 0 << 3 << 5 << 7;
        QTest::newRow("bajar una") << 2 << 1 << 3 << 4 << 5;
        // Moving up needs no such correction: gap 0 lies above row 3, so hasta is 2 + 1 + 0 = 3.
        QTest::newRow("subir a la primera") << 2 << 3 << 0 << 6 << 3;
        QTest::newRow("subir una") << 0 << 2 << 1 << 3 << 2;
        // The two gaps that touch a row, a and a + 1, both give desde equal to hasta, which the
        // next test takes as no move.
        QTest::newRow("soltada en su sitio") << 3 << 2 << 2 << 6 << 6;
        QTest::newRow("soltada justo debajo") << 3 << 2 << 3 << 6 << 6;
        QTest::newRow("al final de cinco") << 1 << 0 << 5 << 2 << 6;
    }
    void movimiento()
    {
        QFETCH(int, i);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        const LogicaCola::Movimiento m = LogicaCola::movimiento(i, a, b);
        QCOMPARE(m.desde, desde);
        QCOMPARE(m.hasta, hasta);
        const QVariantMap v = LogicaCola::mover(i, a, b);
        // A missing key would read as 0, which no row expects, so this also pins the names of the
        // map's keys.
        QCOMPARE(v.value(u"desde"_s).toInt(), desde);
        QCOMPARE(v.value(u"hasta"_s).toInt(), hasta);
    }

    // Moving the entry as the handler does, the song ends where it was dropped.
    void movimientoDejaLaFilaEnSuHueco_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("siguientes");
        QTest::newRow("0 al hueco 3") << 0 << 3 << u"BCAD"_s;
        QTest::newRow("0 al hueco 4") << 0 << 4 << u"BCDA"_s;
        QTest::newRow("3 al hueco 0") << 3 << 0 << u"DABC"_s;
        QTest::newRow("2 al hueco 1") << 2 << 1 << u"ACBD"_s;
        QTest::newRow("1 al hueco 1") << 1 << 1 << u"ABCD"_s;
    }
    void movimientoDejaLaFilaEnSuHueco()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, siguientes);
        QString cola = u"xyABCD"_s; // two played, "y" current
        const int i = 1;
        const LogicaCola::Movimiento m = LogicaCola::movimiento(i, a, b);
        // hasta counts positions after the removal, so the removal has to come first. For row 0
        // into gap 3, A leaves position 2, xyBCD remains, and inserting at 4 gives xyBCAD.
        if (m.desde != m.hasta) {
            const QChar c = cola.at(m.desde);
            cola.remove(m.desde, 1);
            cola.insert(m.hasta, c);
        }
        QCOMPARE(cola.mid(i + 1), siguientes);
        QCOMPARE(cola.at(i), u'y');
    }

    void encabezadoYCuenta_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("origen");
        QTest::addColumn<int>("segundos");
        QTest::addColumn<QString>("encabezado");
        QTest::addColumn<QString>("cuenta");
        // With nothing left to play the origin is ignored and the count is empty.
        QTest::newRow("nada después")
            << 0 << u"Mix"_s << 0 << u"No hay más canciones en la cola"_s << QString();
        // 200 seconds are 3 min 20 s; the seconds are dropped.
        QTest::newRow("una, singular") << 1 << u""_s << 200 << u"A continuación"_s << u"1 canción · 3 min"_s;
        QTest::newRow("con origen") << 12 << u"Favoritas"_s << 2880 << u"A continuación · Favoritas"_s
                                    << u"12 canciones · 48 min"_s;
        // A total of 0 leaves the time part out instead of showing 0 min.
        QTest::newRow("sin duraciones") << 3 << u""_s << 0 << u"A continuación"_s << u"3 canciones"_s;
        QTest::newRow("más de una hora")
            << 30 << u"Radio de «Sora»"_s << 5400 << u"A continuación · Radio de «Sora»"_s
            << u"30 canciones · 1 h 30 min"_s;
    }
    void encabezadoYCuenta()
    {
        QFETCH(int, k);
        QFETCH(QString, origen);
        QFETCH(int, segundos);
        QFETCH(QString, encabezado);
        QFETCH(QString, cuenta);
        QCOMPARE(LogicaCola::encabezado(k, origen), encabezado);
        QCOMPARE(LogicaCola::cuenta(k, segundos), cuenta);
    }

    void barrido_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("velocidad");
        QTest::addColumn<bool>("quita");
        // The row is 400 wide in this test. Removal needs a leftward, so negative, drag that
        // reaches two fifths of it, 160, or a shorter one that is fast: -40 at -900 is enough, -10
        // at the same speed is not.
        QTest::newRow("lento y corto") << -60.0 << -100.0 << false;
        QTest::newRow("lento pasada la mitad") << -200.0 << -50.0 << true;
        QTest::newRow("justo dos quintos") << -160.0 << 0.0 << true;
        QTest::newRow("rápido a la izquierda") << -40.0 << -900.0 << true;
        QTest::newRow("rápido pero apenas movido") << -10.0 << -900.0 << false;
        QTest::newRow("hacia la derecha") << 200.0 << 900.0 << false;
        // The speed points against the drag, so it doesn't count as a fast swipe, and 100 is short
        // of the 160 needed without one.
        QTest::newRow("lejos pero volviendo") << -100.0 << 700.0 << false;
    }
    void barrido()
    {
        QFETCH(double, dx);
        QFETCH(double, velocidad);
        QFETCH(bool, quita);
        QCOMPARE(LogicaCola::quitaBarrido(dx, 400, velocidad), quita);
    }

    void avisos()
    {
        QCOMPARE(LogicaCola::avisoGuardando(12, u"Mi cola"_s), u"Guardando 12 canciones en «Mi cola»…"_s);
        QCOMPARE(LogicaCola::avisoGuardadas(10, u"Mi cola"_s), u"10 canciones guardadas en «Mi cola»"_s);
    }
};

QTEST_GUILESS_MAIN(PruebaLogicaCola)
#include "prueba_logica_cola.moc"
