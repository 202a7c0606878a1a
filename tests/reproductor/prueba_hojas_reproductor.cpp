#include "audio/handler/music_handler.h"
#include "captura.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QDateTime>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::RaizPrueba;

// The player bar's speed and sleep-timer sheets and the minutes dialog,
// driven with the mouse: what each choice asks of the handler.
class PruebaHojasReproductor : public QObject {
    Q_OBJECT
    std::unique_ptr<RaizPrueba> _raiz;

    QQuickWindow *ventana() { return &_raiz->vista(); }

    // Clicks the visible item whose property has the value once it has
    // come fully into the window (sheets slide in).
    bool pulsar(const char *propiedad, const QVariant &valor)
    {
        QQuickItem *i = nullptr;
        const bool listo = QTest::qWaitFor(
            [&] {
                i = pruebas::conPropiedad(ventana()->contentItem(), propiedad, valor);
                if (!i)
                    return false;
                const QPoint c = centro(i);
                return c.y() > 0 && c.y() < ventana()->height() - 8;
            },
            10000);
        if (!listo || !pruebas::esperarEmergente(i)) // the enter transition has ended
            return false;
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(i));
        return true;
    }

    // The veil dims the page as much beside the open sheet as above it.
    // Both points lie high on the empty tab area, clear of a dialog.
    void veloParejo(const QImage &imagen)
    {
        QQuickItem *titulo =
            pruebas::conPropiedad(ventana()->contentItem(), "text", u"Temporizador de apagado"_s);
        QVERIFY(titulo);
        QQuickItem *hoja = titulo;
        while (hoja && !hoja->inherits("QQuickPopupItem"))
            hoja = hoja->parentItem();
        QVERIFY(hoja);
        const QRectF r = hoja->mapRectToScene(QRectF(0, 0, hoja->width(), hoja->height()));
        const qreal escala = imagen.width() / qreal(ventana()->width());
        const QPoint encima(qRound(r.center().x() * escala), qRound(120 * escala));
        const QPoint alLado(qRound((r.left() - 80) * escala), encima.y());
        const QColor a = imagen.pixelColor(encima);
        const QColor b = imagen.pixelColor(alLado);
        QVERIFY2(pruebas::distancia(a, b) <= 1,
            qPrintable(u"above the sheet "_s + a.name() + u", beside it "_s + b.name()));
    }

    // The seconds the open sheet's countdown reads ("Se parará dentro de
    // M:SS", minutes uncapped), or -1 while none reads so.
    int cuentaAtras()
    {
        static const QRegularExpression forma(u"^Se parará dentro de (\\d+):(\\d\\d)$"_s);
        for (QQuickItem *i : RaizPrueba::descendientes(ventana()->contentItem())) {
            const QRegularExpressionMatch m = forma.match(i->property("text").toString());
            if (i->isVisible() && m.hasMatch())
                return m.captured(1).toInt() * 60 + m.captured(2).toInt();
        }
        return -1;
    }

    // Minutes from now to the timer's end, rounded.
    [[nodiscard]] static qint64 minutosHastaElFin()
    {
        const auto &fin = MusicHandler::i().finTemporizador();
        return fin ? qRound(QDateTime::currentDateTime().msecsTo(*fin) / 60000.0) : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PreparacionIntro::setTiemposPorDefecto(
            {std::chrono::milliseconds(0), std::chrono::milliseconds(2000)});
        pruebas::esperar(Preferencias::i().cargar());
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
        Avisos::i().setDuracion(60000);
    }

    void cleanup()
    {
        MusicHandler::i().cancelarTemporizador();
        // Any sheet left open goes away with Escape.
        QTest::keyClick(ventana(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!pruebas::hayEmergente(ventana()), 10000);
    }

    void temporizador_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<int>("minutos");
        QTest::newRow("15") << u"15 minutos"_s << 15;
        QTest::newRow("1 h 30 min") << u"1 h 30 min"_s << 90;
    }

    void temporizador()
    {
        QFETCH(QString, entrada);
        QFETCH(int, minutos);
        QVERIFY(pulsar("sugerencia", u"Temporizador"_s));
        QVERIFY(pulsar("texto", entrada));
        QTRY_COMPARE(minutosHastaElFin(), qint64(minutos));
        QTRY_COMPARE(
            Avisos::i().texto(), u"La música se parará en "_s + QString::number(minutos) + u" minutos"_s);

        // Opened again, the sheet counts down and offers switching it off.
        QVERIFY(pulsar("sugerencia", u"Temporizador"_s));
        // Written in minutes beyond 60: 89:5x a moment after setting 90.
        // How many seconds have gone by depends on the machine's load: any
        // count within the first minute will do.
        QTRY_VERIFY_WITH_TIMEOUT(cuentaAtras() > minutos * 60 - 60, 10000);
        QVERIFY2(cuentaAtras() <= minutos * 60, qPrintable(QString::number(cuentaAtras())));
        QVERIFY(pruebas::esperarAbierto(
            pruebas::conPropiedad(ventana()->contentItem(), "text", u"Temporizador de apagado"_s)));
        veloParejo(pruebas::capturar(ventana(), u"hoja-temporizador"_s));
        QVERIFY(pulsar("texto", u"Desactivar temporizador"_s));
        QTRY_VERIFY(!MusicHandler::i().finTemporizador().has_value());
    }

    void otroTiempoYFinDeCancion()
    {
        QVERIFY(pulsar("sugerencia", u"Temporizador"_s));
        QVERIFY(pulsar("texto", u"Otro tiempo…"_s));
        // The dialog starts at 20 minutes.
        QTRY_VERIFY(pruebas::conPropiedad(ventana()->contentItem(), "text", u"20 minutos"_s));
        QVERIFY(pruebas::esperarAbierto(
            pruebas::conPropiedad(ventana()->contentItem(), "text", u"20 minutos"_s)));
        veloParejo(pruebas::capturar(ventana(), u"dialogo-minutos"_s));
        QVERIFY(pulsar("text", u"Programar"_s));
        QTRY_COMPARE(minutosHastaElFin(), qint64(20));
        QTRY_COMPARE(Avisos::i().texto(), u"La música se parará en 20 minutos"_s);

        QVERIFY(pulsar("sugerencia", u"Temporizador"_s));
        QVERIFY(pulsar("texto", u"Al acabar esta canción"_s));
        QTRY_VERIFY(MusicHandler::i().pararAlAcabar());
    }

    void velocidad()
    {
        QVERIFY(pulsar("sugerencia", u"Velocidad de reproducción"_s));
        QVERIFY(pulsar("text", u"1,5×"_s));
        QTRY_COMPARE(MusicHandler::i().velocidad(), 1.5);
        // The sheet stays open: another choice goes through it.
        QTRY_VERIFY(pruebas::conPropiedad(ventana()->contentItem(), "text", u"Normal"_s));
        pruebas::capturar(ventana(), u"hoja-velocidad"_s);
        QVERIFY(pulsar("text", u"Normal"_s));
        QTRY_COMPARE(MusicHandler::i().velocidad(), 1.0);
    }
};

QTEST_MAIN(PruebaHojasReproductor)
#include "prueba_hojas_reproductor.moc"
