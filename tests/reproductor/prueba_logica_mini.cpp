// The small players' arithmetic: the mini player's progress line and second
// line, and how the mini window's controls shrink to fit.
#include "ui/reproductor/mini/logica_mini.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Both progress arguments are in the same unit, so only their ratio matters; the expected values
// are fractions from 0 to 1.
class PruebaLogicaMini : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void progreso_data()
    {
        QTest::addColumn<double>("posicion");
        QTest::addColumn<double>("duracion");
        QTest::addColumn<double>("esperado");
        // Zero and negative durations give an empty line, which also avoids dividing by zero.
        QTest::newRow("duración desconocida") << 30000.0 << -1.0 << 0.0;
        QTest::newRow("duración 0") << 30000.0 << 0.0 << 0.0;
        QTest::newRow("un cuarto") << 30000.0 << 120000.0 << 0.25;
        QTest::newRow("al principio") << 0.0 << 120000.0 << 0.0;
        // 500000 / 120000 is above 4, so the result is held at 1; a negative position is held at 0
        // in the same way.
        QTest::newRow("pasado el final") << 500000.0 << 120000.0 << 1.0;
        QTest::newRow("posición negativa") << -50.0 << 120000.0 << 0.0;
    }
    void progreso()
    {
        QFETCH(double, posicion);
        QFETCH(double, duracion);
        QFETCH(double, esperado);
        QCOMPARE(LogicaMini::progreso(posicion, duracion), esperado);
    }

    void subtitulo_data()
    {
        QTest::addColumn<QString>("artista");
        QTest::addColumn<QString>("obra");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("artista") << u"Aoi"_s << u"Sora no Uta"_s << u"Aoi"_s;
        QTest::newRow("sin artista, la obra") << u""_s << u"Sora no Uta"_s << u"Sora no Uta"_s;
        // An artist made only of spaces counts as missing, so the work's title takes its place.
        QTest::newRow("artista en blanco") << u"  "_s << u"Sora no Uta"_s << u"Sora no Uta"_s;
        QTest::newRow("nada") << u""_s << u""_s << u""_s;
    }
    void subtitulo()
    {
        QFETCH(QString, artista);
        QFETCH(QString, obra);
        QFETCH(QString, esperado);
        QCOMPARE(LogicaMini::subtitulo(artista, obra), esperado);
    }

    void escalaControles_data()
    {
        QTest::addColumn<double>("ancho");
        QTest::addColumn<double>("disponible");
        QTest::addColumn<double>("esperado");
        QTest::newRow("cabe") << 200.0 << 260.0 << 1.0;
        QTest::newRow("justo") << 200.0 << 200.0 << 1.0;
        // The scale is available over needed width, 150 / 200 = 0.75. It stops at 1, so spare room
        // never enlarges the controls.
        QTest::newRow("estrecha") << 200.0 << 150.0 << 0.75;
        // A width of 0 on either side means there is nothing to compare yet, and the controls keep
        // full size instead of vanishing or dividing by zero.
        QTest::newRow("sin medir aún") << 0.0 << 150.0 << 1.0;
        QTest::newRow("sin sitio") << 200.0 << 0.0 << 1.0;
    }
    void escalaControles()
    {
        QFETCH(double, ancho);
        QFETCH(double, disponible);
        QFETCH(double, esperado);
        QCOMPARE(LogicaMini::escalaControles(ancho, disponible), esperado);
    }
};

QTEST_GUILESS_MAIN(PruebaLogicaMini)
#include "prueba_logica_mini.moc"
