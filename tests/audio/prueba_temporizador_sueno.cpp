// The sleep timer's states on a hand-driven clock: one state at a time,
// when it fires, and what each change announces.
#include "audio/handler/temporizador_sueno.h"
#include "reloj_falso.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::RelojFalso;

// Each test drives its own timer from a RelojFalso, so minutes pass only when avanzar() is called
// and nothing waits in real time. The table checks where a sequence of steps ends, and avisos()
// counts the signals on the way there.
class PruebaTemporizadorSueno : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Steps "programar N" (minutes), "alAcabar", "cancelar", "esperar N"
    // (minutes), separated by "; ". After them: the end time (minutes from
    // the start, -1 none), the end-of-song flag, and when it fired.
    void estados_data()
    {
        QTest::addColumn<QString>("pasos");
        QTest::addColumn<int>("fin");
        QTest::addColumn<bool>("pararAlAcabar");
        QTest::addColumn<QList<int>>("disparos");
        QTest::newRow("nada") << u""_s << -1 << false << QList<int> {};
        QTest::newRow("5 min") << u"programar 5"_s << 5 << false << QList<int> {};
        QTest::newRow("5 min cumplidos") << u"programar 5; esperar 5"_s << -1 << false << QList<int> {5};
        // The first timer would end at minute 10. At minute 2 it is replaced by one of 1 minute,
        // so the only firing is at 2 + 1 = 3, and the rest of the 20 minutes brings no second one
        // at 10.
        QTest::newRow("uno nuevo reemplaza")
            << u"programar 10; esperar 2; programar 1; esperar 20"_s << -1 << false << QList<int> {3};
        QTest::newRow("al acabar cancela el de tiempo")
            << u"programar 10; alAcabar; esperar 20"_s << -1 << true << QList<int> {};
        // The end is counted from the moment of programar: no time has passed, so it is minute 1.
        QTest::newRow("el de tiempo quita al acabar")
            << u"alAcabar; programar 1"_s << 1 << false << QList<int> {};
        QTest::newRow("cancelar el de tiempo")
            << u"programar 5; cancelar; esperar 10"_s << -1 << false << QList<int> {};
        QTest::newRow("cancelar al acabar") << u"alAcabar; cancelar"_s << -1 << false << QList<int> {};
        QTest::newRow("cancelar ya disparado")
            << u"programar 1; esperar 1; cancelar"_s << -1 << false << QList<int> {1};
    }
    void estados()
    {
        QFETCH(QString, pasos);
        QFETCH(int, fin);
        QFETCH(bool, pararAlAcabar);
        QFETCH(QList<int>, disparos);
        const QDateTime inicio(QDate(2026, 3, 14), QTime(22, 0, 0));
        RelojFalso reloj(inicio);
        TemporizadorSueno t(reloj);
        QList<int> disparados;
        connect(&t, &TemporizadorSueno::disparado, &t, [&] {
            // Dividing the two durations gives a plain count of whole minutes since the start. It
            // is read inside the signal, so it records the moment of firing and not the end of the
            // whole advance.
            disparados.append(int(reloj.transcurrido() / 1min));
            QVERIFY(!t.fin()); // already gone when it fires
        });
        // Skipping empty parts lets the row without steps run none and check the initial state.
        for (const QString &paso : pasos.split(u"; "_s, Qt::SkipEmptyParts)) {
            const QStringList p = paso.split(u' ');
            // Any word not matched here falls through to cancelar(), so a misspelt step in the
            // table would cancel silently.
            if (p[0] == u"programar"_s)
                t.programar(std::chrono::minutes(p[1].toInt()));
            else if (p[0] == u"esperar"_s)
                reloj.avanzar(std::chrono::minutes(p[1].toInt()));
            else if (p[0] == u"alAcabar"_s)
                t.alAcabarCancion();
            else
                t.cancelar();
            // Checked after every step, not just at the end: a set time and the end-of-song flag
            // must never hold together.
            QVERIFY2(!(t.fin() && t.pararAlAcabar()), qPrintable(paso));
        }
        // An invalid QDateTime stands for "no end" on both sides, so one comparison covers rows
        // with and without a time; 5 becomes the start plus 300 seconds.
        const QDateTime esperado = fin < 0 ? QDateTime() : inicio.addSecs(qint64(fin) * 60);
        QCOMPARE(t.fin().value_or(QDateTime()), esperado);
        QCOMPARE(t.pararAlAcabar(), pararAlAcabar);
        QCOMPARE(disparados, disparos);
    }

    // Each state change is announced once; setting what is already set
    // announces nothing.
    void avisos()
    {
        RelojFalso reloj;
        TemporizadorSueno t(reloj);
        QSignalSpy fin(&t, &TemporizadorSueno::finChanged);
        QSignalSpy parar(&t, &TemporizadorSueno::pararAlAcabarChanged);
        // Nothing is set yet, so cancelling must stay silent.
        t.cancelar();
        QCOMPARE(fin.size() + parar.size(), 0);
        t.programar(5min);
        QCOMPARE(fin.size(), 1);
        // One call makes two changes: the end time goes away and the flag is set, so each spy
        // gains one.
        t.alAcabarCancion();
        QCOMPARE(fin.size(), 2);
        QCOMPARE(parar.size(), 1);
        t.alAcabarCancion();
        QCOMPARE(parar.size(), 1);
        // The reverse switch: the flag is cleared and a new end appears.
        t.programar(1min);
        QCOMPARE(parar.size(), 2);
        QCOMPARE(fin.size(), 3);
        // Firing removes the end time, and that counts as a change of its own.
        reloj.avanzar(1min);
        QCOMPARE(fin.size(), 4);
    }
};

QTEST_GUILESS_MAIN(PruebaTemporizadorSueno)
#include "prueba_temporizador_sueno.moc"
