/*
 * Pins down the small calculations behind the home screen: greeting by hour, short mix label,
 * colours, grid columns by width and the page for a surprise pick. The tests share no state and
 * need no application object. Where a _data() method exists, Qt Test runs its partner once per
 * row, and many rows sit on either side of a limit.
 */
#include "ui/screens/inicio/logica_inicio.h"

#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

class PruebaLogicaInicio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The greeting changes at 6, 14 and 21, so the hours on both sides of a change are tried;
    // night runs over midnight, from 21 to 5.
    void saludo_data()
    {
        QTest::addColumn<int>("hora");
        QTest::addColumn<QString>("saludo");
        QTest::newRow("0") << 0 << u"Buenas noches"_s;
        QTest::newRow("5") << 5 << u"Buenas noches"_s;
        QTest::newRow("6") << 6 << u"Buenos días"_s;
        QTest::newRow("13") << 13 << u"Buenos días"_s;
        QTest::newRow("14") << 14 << u"Buenas tardes"_s;
        QTest::newRow("20") << 20 << u"Buenas tardes"_s;
        QTest::newRow("21") << 21 << u"Buenas noches"_s;
        QTest::newRow("23") << 23 << u"Buenas noches"_s;
    }
    void saludo()
    {
        QFETCH(int, hora);
        QFETCH(QString, saludo);
        QCOMPARE(LogicaInicio::saludoPara(hora), saludo);
    }

    void etiqueta_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("favoritas") << u"Mix de tus favoritas"_s << u"Tus favoritas"_s;
        QTest::newRow("openings") << u"Mix de Openings"_s << u"Openings"_s;
        QTest::newRow("descubrimiento") << u"Descubrimiento"_s << u"Descubrimiento"_s;
        // The joining "de" inside the title goes as well as the prefix.
        QTest::newRow("obra") << u"Mix Brisa de otoño"_s << u"Brisa otoño"_s;
        QTest::newRow("solo el prefijo") << u"Mix "_s << QString();
        QTest::newRow("minúscula inicial") << u"Mix ángeles"_s << u"Ángeles"_s;
    }
    void etiqueta()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, etiqueta);
        QCOMPARE(LogicaInicio::_etiqueta(titulo), etiqueta);
    }

    void coloresDeSeccion()
    {
        QCOMPARE(LogicaInicio::_colorSeccion(u"opening"_s), QColor(0xFF3B6FE0));
        QCOMPARE(LogicaInicio::_colorSeccion(u"forYou"_s), QColor(0xFFFF3D5A));
        QCOMPARE(LogicaInicio::_colorSeccion(u"recent"_s), QColor(0xFF4D7CFF));
        // Section names are matched with their case: a capital O misses the opening colour and
        // gets another one.
        QCOMPARE(LogicaInicio::_colorSeccion(u"Opening"_s), QColor(0xFFB44DFF));
        QCOMPARE(LogicaInicio::colorArtista(u"Aimer"_s), LogicaInicio::colorArtista(u"Aimer"_s));
    }

    void columnas()
    {
        // The limits belong to the narrower side: 1100 still gives 3 columns and 700 gives 2.
        QCOMPARE(LogicaInicio::columnasRapidos(1101), 4);
        QCOMPARE(LogicaInicio::columnasRapidos(1100), 3);
        QCOMPARE(LogicaInicio::columnasRapidos(701), 3);
        QCOMPARE(LogicaInicio::columnasRapidos(700), 2);
    }

    void paginaDeLaSorpresa_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("paginas");
        QTest::newRow("ninguna canción: aún la página 1") << qint64(0) << 1;
        QTest::newRow("1") << qint64(1) << 1;
        QTest::newRow("50") << qint64(50) << 1;
        // A page holds 50 songs and a part page counts, so 51 songs need 2 pages, while 0 and -3
        // are raised to 1.
        QTest::newRow("51") << qint64(51) << 2;
        QTest::newRow("5000") << qint64(5000) << 100;
        QTest::newRow("negativo") << qint64(-3) << 1;
    }
    void paginaDeLaSorpresa()
    {
        QFETCH(qint64, total);
        QFETCH(int, paginas);
        QCOMPARE(LogicaInicio::paginasSorpresa(total), paginas);
        // A fixed seed repeats the same draws on every run. 2000 draws over at most 100 pages
        // average 20 or more a page, enough for the last check to see them all.
        QRandomGenerator azar(7);
        std::set<int> vistas;
        for (int k = 0; k < 2000; ++k) {
            const int p = LogicaInicio::paginaSorpresa(total, azar);
            QVERIFY(p >= 1 && p <= paginas);
            vistas.insert(p);
        }
        // Every page can come up, not only the first.
        QCOMPARE(int(vistas.size()), paginas);
    }
};

QTEST_APPLESS_MAIN(PruebaLogicaInicio)
#include "prueba_logica_inicio.moc"
