// The fades on a hand-driven clock: ramp arithmetic, when each fade starts
// and stops, and the sleep timer's closing fade.
#include "audio/handler/fundidos.h"
#include "reloj_falso.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::RelojFalso;
using ms = std::chrono::milliseconds;

namespace {

bool casi(double a, double b)
{
    return qAbs(a - b) < 1e-9;
}

// The factor at every step until the ramp ends.
QList<double> pasos(RelojFalso &reloj, Fundidos &f)
{
    QList<double> r;
    for (int k = 0; k < 1000 && f.enRampa(); ++k) {
        reloj.avanzar(50ms);
        r.append(f.factor());
    }
    return r;
}

} // namespace

class PruebaFundidos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A ramp takes one step per whole 50 ms (at least one) and its last
    // step lands exactly on the target.
    void rampa_data()
    {
        QTest::addColumn<int>("duracion");
        QTest::addColumn<double>("desde");
        QTest::addColumn<double>("objetivo");
        QTest::addColumn<int>("numPasos");
        QTest::newRow("400 ms de 0 a 1") << 400 << 0.0 << 1.0 << 8;
        QTest::newRow("4 s de 1 a 0") << 4000 << 1.0 << 0.0 << 80;
        QTest::newRow("menos de un paso") << 30 << 0.0 << 1.0 << 1;
        QTest::newRow("pasos no enteros") << 2530 << 1.0 << 0.0 << 50;
        QTest::newRow("desde media altura") << 1000 << 0.5 << 0.0 << 20;
    }
    void rampa()
    {
        QFETCH(int, duracion);
        QFETCH(double, desde);
        QFETCH(double, objetivo);
        QFETCH(int, numPasos);
        RelojFalso reloj;
        Fundidos f(reloj);
        if (desde != 1.0) {
            f.rampa(50ms, desde);
            reloj.avanzar(50ms);
        }
        QCOMPARE(f.factor(), desde);
        QSignalSpy cambios(&f, &Fundidos::factorChanged);
        f.rampa(ms(duracion), objetivo);
        QCOMPARE(f.factor(), desde); // nothing moves before the first step
        const QList<double> r = pasos(reloj, f);
        QCOMPARE(r.size(), numPasos);
        for (int k = 0; k < r.size(); ++k)
            QVERIFY(casi(r.at(k), desde + (objetivo - desde) * (k + 1) / numPasos));
        QCOMPARE(r.last(), objetivo);
        QCOMPARE(cambios.size(), numPasos);
        reloj.avanzar(1s);
        QCOMPARE(cambios.size(), numPasos);
    }

    void rampaNuevaReemplaza()
    {
        RelojFalso reloj;
        Fundidos f(reloj);
        f.rampa(1s, 0.0);
        reloj.avanzar(500ms);
        QVERIFY(casi(f.factor(), 0.5));
        f.rampa(100ms, 1.0); // from where the first one was
        QCOMPARE(pasos(reloj, f), (QList<double> {0.75, 1.0}));
    }

    // The soft starts: a new song with fades on starts silent and rises
    // over half the fade length (300 ms to 4 s); a resumed one over 400 ms.
    void entradas_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("segundos");
        QTest::addColumn<bool>("reproducir");
        QTest::addColumn<double>("alEmpezar");
        QTest::addColumn<int>("numPasos");
        QTest::newRow("canción nueva sin fundido") << u"cargar"_s << 0 << true << 1.0 << 0;
        QTest::newRow("canción nueva con 1 s") << u"cargar"_s << 1 << true << 0.0 << 10;
        QTest::newRow("canción nueva con 5 s") << u"cargar"_s << 5 << true << 0.0 << 50;
        QTest::newRow("canción nueva con 8 s") << u"cargar"_s << 8 << true << 0.0 << 80;
        QTest::newRow("canción nueva con 12 s") << u"cargar"_s << 12 << true << 0.0 << 80;
        QTest::newRow("restaurada, sin reproducir") << u"cargar"_s << 5 << false << 1.0 << 0;
        QTest::newRow("reanudar sin fundido") << u"reanudar"_s << 0 << true << 1.0 << 0;
        QTest::newRow("reanudar con 1 s") << u"reanudar"_s << 1 << true << 0.0 << 8;
        QTest::newRow("reanudar con 12 s") << u"reanudar"_s << 12 << true << 0.0 << 8;
    }
    void entradas()
    {
        QFETCH(QString, caso);
        QFETCH(int, segundos);
        QFETCH(bool, reproducir);
        QFETCH(double, alEmpezar);
        QFETCH(int, numPasos);
        RelojFalso reloj;
        Fundidos f(reloj);
        if (caso == u"cargar"_s) {
            f.alCargar(segundos, reproducir);
            QCOMPARE(f.factor(), alEmpezar); // before the source opens
            if (reproducir)
                f.alEmpezar(segundos);
        } else {
            f.alReanudar(segundos);
        }
        QCOMPARE(f.factor(), alEmpezar);
        const QList<double> r = pasos(reloj, f);
        QCOMPARE(r.size(), numPasos);
        QCOMPARE(f.factor(), 1.0);
    }

    // The end-of-song fade-out starts only within the last seconds of a
    // playing song, once, and falls to 0 by the end.
    void salida_data()
    {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<int>("restante");
        QTest::addColumn<bool>("sonando");
        QTest::addColumn<bool>("empieza");
        QTest::newRow("dentro, sonando") << 5 << 3000 << true << true;
        QTest::newRow("justo en el límite") << 5 << 5000 << true << true;
        QTest::newRow("antes del límite") << 5 << 5001 << true << false;
        QTest::newRow("en el final") << 5 << 0 << true << false;
        QTest::newRow("pasado el final") << 5 << -200 << true << false;
        QTest::newRow("en pausa") << 5 << 3000 << false << false;
        QTest::newRow("sin fundido") << 0 << 1000 << true << false;
    }
    void salida()
    {
        QFETCH(int, segundos);
        QFETCH(int, restante);
        QFETCH(bool, sonando);
        QFETCH(bool, empieza);
        RelojFalso reloj;
        Fundidos f(reloj);
        f.alAvanzar(segundos, ms(restante), sonando);
        QCOMPARE(f.apagando(), empieza);
        QCOMPARE(f.enRampa(), empieza);
        if (!empieza)
            return;
        reloj.avanzar(ms(restante / 2));
        QVERIFY(casi(f.factor(), 0.5));
        // Later updates do not start it again.
        f.alAvanzar(segundos, ms(restante / 4), sonando);
        reloj.avanzar(ms(restante / 2));
        QVERIFY(casi(f.factor(), 0.0));
        QVERIFY(!f.enRampa());
    }

    // What ends a fade before its time.
    void interrupciones_data()
    {
        QTest::addColumn<QString>("fundido");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("sigue");
        QTest::newRow("buscar en la salida") << u"salida"_s << u"buscar"_s << 1.0 << false;
        QTest::newRow("buscar en la entrada") << u"entrada"_s << u"buscar"_s << 0.5 << true;
        QTest::newRow("cargar en la salida") << u"salida"_s << u"cargar"_s << 0.5 << false;
        QTest::newRow("cargar otra que suena") << u"salida"_s << u"cargar y sonar"_s << 0.0 << false;
        QTest::newRow("quitar en la salida") << u"salida"_s << u"quitar"_s << 1.0 << false;
        QTest::newRow("quitar en la entrada") << u"entrada"_s << u"quitar"_s << 1.0 << false;
    }
    void interrupciones()
    {
        QFETCH(QString, fundido);
        QFETCH(QString, accion);
        QFETCH(double, factor);
        QFETCH(bool, sigue);
        RelojFalso reloj;
        Fundidos f(reloj);
        if (fundido == u"salida"_s) {
            f.alAvanzar(4, 4s, true);
            reloj.avanzar(2s);
        } else {
            f.alReanudar(1); // 400 ms up
            reloj.avanzar(200ms);
        }
        QVERIFY(casi(f.factor(), 0.5));
        if (accion == u"buscar"_s)
            f.alBuscar();
        else if (accion == u"cargar"_s)
            f.alCargar(4, false);
        else if (accion == u"cargar y sonar"_s)
            f.alCargar(4, true);
        else
            f.quitar();
        QVERIFY(casi(f.factor(), factor));
        QCOMPARE(f.enRampa(), sigue);
        QVERIFY(!f.apagando());
        // After a new load, a fade-out may start again.
        f.alAvanzar(4, 1s, true);
        QVERIFY(f.apagando());
    }

    // The sleep timer's fade: 4 s down, then dormido() while still silent,
    // then full volume back. A load in between stops the fade, not the pause.
    void dormir_data()
    {
        QTest::addColumn<bool>("cargarEnMedio");
        QTest::newRow("sin más") << false;
        QTest::newRow("se carga otra canción a los 2 s") << true;
    }
    void dormir()
    {
        QFETCH(bool, cargarEnMedio);
        RelojFalso reloj;
        Fundidos f(reloj);
        QList<double> alDormir;
        connect(&f, &Fundidos::dormido, &f, [&] { alDormir.append(f.factor()); });
        f.dormir();
        reloj.avanzar(2s);
        QVERIFY(casi(f.factor(), 0.5));
        if (cargarEnMedio)
            f.alCargar(0, true);
        reloj.avanzar(1999ms);
        QVERIFY(alDormir.isEmpty());
        QVERIFY(f.factor() < (cargarEnMedio ? 0.51 : 0.02));
        reloj.avanzar(1ms);
        QCOMPARE(alDormir.size(), 1);
        QVERIFY(alDormir.first() < 0.51);
        QCOMPARE(f.factor(), 1.0);
        QVERIFY(!f.enRampa());
        reloj.avanzar(10s);
        QCOMPARE(alDormir.size(), 1);
        QCOMPARE(f.factor(), 1.0);
    }
};

QTEST_GUILESS_MAIN(PruebaFundidos)
#include "prueba_fundidos.moc"
