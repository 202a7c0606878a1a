/*
 * Checks the player bar's texts and numbers: times, speeds, the sleep timer, the progress slider,
 * the volume and which controls fit at a given width. The functions are static and get all they
 * need as arguments, even the current time, so the tests need no player, clock or waiting. Longer
 * lists of cases are tables, and the short ones call the functions directly. Unknown or
 * out-of-range input is expected to yield a usable text or value instead of an error.
 */
#include "ui/reproductor/logica_reproductor.h"

#include <QTest>

using namespace Qt::StringLiterals;
using L = LogicaReproductor;

class PruebaLogicaReproductor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tiempo_data()
    {
        QTest::addColumn<double>("ms");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cero") << 0.0 << u"0:00"_s;
        // 59999 ms is one millisecond short of a minute, and rounding would show 1:00 too early.
        QTest::newRow("fracción se trunca") << 59999.0 << u"0:59"_s;
        QTest::newRow("1:15") << 75000.0 << u"1:15"_s;
        // Minutes keep counting past 59 and are not carried into hours.
        QTest::newRow("75 minutos sin horas") << 75.0 * 60000 << u"75:00"_s;
        QTest::newRow("negativo") << -500.0 << u"0:00"_s;
        QTest::newRow("no finito") << qQNaN() << u"0:00"_s;
    }
    void tiempo()
    {
        QFETCH(double, ms);
        QFETCH(QString, texto);
        QCOMPARE(L::_tiempo(ms), texto);
    }

    void velocidad_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0.5") << 0.5 << u"0,5×"_s;
        QTest::newRow("0.75") << 0.75 << u"0,75×"_s;
        QTest::newRow("1.0") << 1.0 << u"1×"_s;
        QTest::newRow("1.25") << 1.25 << u"1,25×"_s;
        QTest::newRow("2.0") << 2.0 << u"2×"_s;
        // Two decimals are kept, trailing zeros are dropped and the separator is a comma, so
        // floating-point noise doesn't reach the text.
        QTest::newRow("1.35 de coma flotante") << 1.35000000001 << u"1,35×"_s;
        QTest::newRow("1.1") << 1.1 << u"1,1×"_s;
    }
    void velocidad()
    {
        QFETCH(double, v);
        QFETCH(QString, texto);
        QCOMPARE(L::textoVelocidad(v), texto);
    }

    void deslizadorDeVelocidad()
    {
        // The slider snaps to steps of 0.05: 1.37 is 27.4 steps and goes down to 27, 1.38 is 27.6
        // and goes up to 28, which is 1.4.
        QCOMPARE(L::velocidadDeDeslizador(1.37), 1.35);
        QCOMPARE(L::velocidadDeDeslizador(1.38), 1.4);
        QCOMPARE(L::velocidadDeDeslizador(0.5), 0.5);
        // Speeds are matched with a tolerance, since a stored value may not equal the preset
        // exactly: 0.0049 apart still counts as chosen, 0.01 does not.
        QVERIFY(L::velocidadElegida(1.25, 1.2549));
        QVERIFY(!L::velocidadElegida(1.25, 1.26));
    }

    void temporizador_data()
    {
        QTest::addColumn<int>("minutos");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("dialogo");
        QTest::newRow("5") << 5 << u"5 minutos"_s << u"5 minutos"_s;
        QTest::newRow("45") << 45 << u"45 minutos"_s << u"45 minutos"_s;
        QTest::newRow("59") << 59 << u"59 minutos"_s << u"59 minutos"_s;
        // Whole hours are where the two texts part: the preset label drops the zero minutes, the
        // dialog keeps them.
        QTest::newRow("60") << 60 << u"1 h"_s << u"1 h 0 min"_s;
        QTest::newRow("90") << 90 << u"1 h 30 min"_s << u"1 h 30 min"_s;
        QTest::newRow("95") << 95 << u"1 h 35 min"_s << u"1 h 35 min"_s;
        QTest::newRow("180") << 180 << u"3 h"_s << u"3 h 0 min"_s;
    }
    void temporizador()
    {
        QFETCH(int, minutos);
        QFETCH(QString, preset);
        QFETCH(QString, dialogo);
        QCOMPARE(L::etiquetaTemporizador(minutos), preset);
        QCOMPARE(L::textoMinutos(minutos), dialogo);
        // The notice always counts in minutes, also past an hour.
        QCOMPARE(L::avisoTemporizador(minutos),
            u"La música se parará en "_s + QString::number(minutos) + u" minutos"_s);
    }

    void cuentaAtras()
    {
        const QDateTime ahora(QDate(2026, 5, 1), QTime(22, 0, 1));
        const QDateTime fin(QDate(2026, 5, 1), QTime(23, 30, 0));
        // The end comes first, then the current time. From 22:00:01 to 23:30:00 there are 1 h 29
        // min 59 s, shown as 89:59 without hours.
        QCOMPARE(L::cuentaAtras(fin, ahora), u"Se parará dentro de 89:59"_s);
        // An end already past is held at 0:00 instead of turning negative.
        QCOMPARE(L::cuentaAtras(ahora, fin), u"Se parará dentro de 0:00"_s);
        // An invalid end time stands for stopping when the song finishes, so there is no time to
        // count.
        QCOMPARE(L::cuentaAtras(QDateTime(), ahora), u"Se parará al acabar la canción"_s);
    }

    void barraDeProgreso()
    {
        // The player's duration wins, then the song's own, then nothing.
        QCOMPARE(L::totalMs(200500, 180), 200500.0);
        QCOMPARE(L::totalMs(-1, 180), 180000.0);
        QCOMPARE(L::totalMs(-1, -1), 0.0);
        // With no total the slider runs over 1 ms and the total reads 0:00.
        QCOMPARE(L::valorDeslizador(5000, 0), 1.0);
        QCOMPARE(L::valorDeslizador(-20, 1000), 0.0);
        QCOMPARE(L::textoTotal(0, 0, false), u"0:00"_s);
        // 1:15 of 3:40 with the remaining time on.
        QCOMPARE(L::textoTotal(220000, 75000, true), u"-2:25"_s);
        QCOMPARE(L::textoTotal(220000, 75000, false), u"3:40"_s);
        // A position beyond the total leaves nothing, and the minus sign stays.
        QCOMPARE(L::textoTotal(1000, 5000, true), u"-0:00"_s);
    }

    void volumen()
    {
        QCOMPARE(L::nivelVolumen(0), u"silencio"_s);
        QCOMPARE(L::nivelVolumen(0.49), u"bajo"_s);
        QCOMPARE(L::nivelVolumen(0.5), u"alto"_s);
        // A wheel turn of 120 changes the volume by 0.05; 0.98 would become 1.03 and is held at 1,
        // and 0.02 going down is held at 0.
        QCOMPARE(L::volumenTrasRueda(0.98, 120), 1.0);
        QVERIFY(qFuzzyCompare(L::volumenTrasRueda(0.5, -120), 0.45));
        QCOMPARE(L::volumenTrasRueda(0.02, -120), 0.0);
        // -1 lies outside the volume range and tells the caller that the wheel asked for no
        // change.
        QCOMPARE(L::volumenTrasRueda(0.5, 0), -1.0);
    }

    void anchoDeLaParteDerecha_data()
    {
        QTest::addColumn<double>("ancho");
        QTest::addColumn<QStringList>("visibles");
        const QStringList siempre {u"letra"_s, u"cola"_s, u"temporizador"_s, u"volumen"_s};
        QTest::newRow("200") << 200.0 << siempre;
        // Each row keeps the controls of the one before and adds one, so they give way in a fixed
        // order as the bar narrows, the volume slider first.
        QTest::newRow("240") << 240.0 << (siempre + QStringList {u"velocidad"_s});
        QTest::newRow("288") << 288.0 << (siempre + QStringList {u"velocidad"_s, u"pantallaCompleta"_s});
        QTest::newRow("336") << 336.0
                             << (siempre + QStringList {u"velocidad"_s, u"pantallaCompleta"_s, u"mini"_s});
        QTest::newRow("446")
            << 446.0
            << (siempre + QStringList {u"velocidad"_s, u"pantallaCompleta"_s, u"mini"_s, u"barraVolumen"_s});
    }
    void anchoDeLaParteDerecha()
    {
        QFETCH(double, ancho);
        QFETCH(QStringList, visibles);
        // All eight names are asked about at each width, so a control that shows too early fails
        // as well as one that is missing.
        for (const QString &b : {u"letra"_s, u"cola"_s, u"temporizador"_s, u"volumen"_s, u"velocidad"_s,
                 u"pantallaCompleta"_s, u"mini"_s, u"barraVolumen"_s})
            QCOMPARE(L::caben(b, ancho), visibles.contains(b));
    }
};

// No application object is created, so nothing tested here may depend on an event loop.
QTEST_APPLESS_MAIN(PruebaLogicaReproductor)
#include "prueba_logica_reproductor.moc"
