/*
 * Drives PreparacionIntro with made-up loading steps and chosen times, without a window or a
 * service, and checks when listo() turns true, which steps ran and which text stands. Each test
 * sets the times and steps before empezar(), then lets the event loop run through QTRY macros or a
 * signal spy. Puerta is a step whose end the test decides, so the state can be looked at while
 * loading is held up.
 */
#include "ui/intro/preparacion_intro.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A step that ends when told to (or never).
class Puerta : public QObject {
    Q_OBJECT
public:
    bool empezada = false;
    bool terminada = false;
    QCoro::Task<> esperar()
    {
        // A QCoro task runs at once up to its first wait, so this is set as soon as the step is
        // called.
        empezada = true;
        // The signal must come after this wait has begun: an abrir() called earlier is lost and
        // the step stays suspended.
        co_await qCoro(this, &Puerta::abierta);
        terminada = true;
    }
    void abrir() { Q_EMIT abierta(); }
Q_SIGNALS:
    void abierta();
};

PreparacionIntro::Tiempos tiempos(std::chrono::milliseconds minimo, std::chrono::milliseconds tope)
{
    return {minimo, tope};
}

} // namespace

// The loading behind the start screen: order, minimum time, the cap on the
// network steps, the status texts and what a failure skips.
class PruebaPreparacionIntro : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ordenSaludoYReanudar()
    {
        QStringList orden;
        Puerta reproductor, refresco, portada;
        int reanudadas = 0;
        PreparacionIntro p;
        p.setTiempos(tiempos(0ms, 5000ms));
        PreparacionIntro::Pasos pasos;
        pasos.cargarDescargas = [&]() -> QCoro::Task<> {
            orden << u"descargas"_s;
            // The pause leaves this step unfinished when empezar() is called the second time; a
            // second run would add to orden.
            co_await QCoro::sleepFor(10ms);
        };
        pasos.cargarSesion = [&]() -> QCoro::Task<std::optional<QString>> {
            orden << u"sesion"_s;
            co_return u"Aoi"_s;
        };
        pasos.iniciarReproductor = [&] { return reproductor.esperar(); };
        pasos.refrescarSesion = [&] { return refresco.esperar(); };
        pasos.cargarPortada = [&] { return portada.esperar(); };
        pasos.portadaConError = [] { return false; };
        pasos.reanudar = [&] { ++reanudadas; };
        p.setPasos(pasos);

        QCOMPARE(p.textoEstado(), u"Preparando tu música…"_s);
        p.empezar();
        p.empezar(); // a second start does nothing
        QTRY_VERIFY(portada.empezada);
        QCOMPARE(orden, (QStringList {u"descargas"_s, u"sesion"_s}));
        // The three network steps run together.
        QVERIFY(reproductor.empezada && refresco.empezada);
        QCOMPARE(p.textoEstado(), u"Hola de nuevo, Aoi"_s);
        QVERIFY(!p.listo());

        reproductor.abrir();
        refresco.abrir();
        // Lets the loader act on the two finished steps, so the next check would catch it ending
        // before the home feed.
        QCoreApplication::processEvents();
        QVERIFY(!p.listo());
        portada.abrir();
        QTRY_VERIFY(p.listo());
        QCOMPARE(reanudadas, 1);
        QCOMPARE(p.textoEstado(), u"Hola de nuevo, Aoi"_s);
    }

    void tiempoMinimo()
    {
        PreparacionIntro p;
        p.setTiempos(tiempos(300ms, 5000ms));
        p.setPasos({});
        QElapsedTimer reloj;
        reloj.start();
        p.empezar();
        // With no steps set, the minimum alone holds loading open. The spy can be attached after
        // empezar() because the signal is at least 300 ms away.
        QSignalSpy listo(&p, &PreparacionIntro::listoChanged);
        QVERIFY(listo.wait(5000));
        QVERIFY2(reloj.elapsed() >= 300, qPrintable(QString::number(reloj.elapsed())));
    }

    // The screen to reveal still loading holds loading open past the
    // minimum and past loading steps that are done; resuming waits too.
    void esperaALaPantalla()
    {
        int reanudadas = 0;
        PreparacionIntro p;
        p.setTiempos(tiempos(100ms, 5000ms));
        PreparacionIntro::Pasos pasos;
        pasos.reanudar = [&] { ++reanudadas; };
        p.setPasos(pasos);
        // The other tests do not call this and still finish, so the screen counts as ready unless
        // told otherwise.
        p.setPantallaLista(false);
        QElapsedTimer reloj;
        reloj.start();
        p.empezar();
        QSignalSpy listo(&p, &PreparacionIntro::listoChanged);
        // Well past the minimum, nothing else left to load.
        QVERIFY(!listo.wait(400));
        QCOMPARE(reanudadas, 0);
        p.setPantallaLista(true);
        QVERIFY(listo.wait(5000));
        QVERIFY(p.listo());
        QCOMPARE(reanudadas, 1);
        QVERIFY(reloj.elapsed() >= 400);
    }

    void topeSinRedYTextoSinConexion()
    {
        Puerta nunca;
        bool portadaFallo = false;
        PreparacionIntro p;
        p.setTiempos(tiempos(0ms, 200ms));
        PreparacionIntro::Pasos pasos;
        pasos.cargarSesion = []() -> QCoro::Task<std::optional<QString>> { co_return u"Aoi"_s; };
        pasos.cargarPortada = [&]() -> QCoro::Task<> {
            // The error is noted before the step stalls, so the cap at 200 ms finds a failed feed
            // and the offline line replaces the greeting.
            portadaFallo = true;
            co_await nunca.esperar();
        };
        pasos.portadaConError = [&] { return portadaFallo; };
        p.setPasos(pasos);
        p.empezar();
        QSignalSpy listo(&p, &PreparacionIntro::listoChanged);
        QVERIFY(listo.wait(5000));
        QCOMPARE(p.textoEstado(), u"Sin conexión: tus descargas siguen disponibles"_s);
        // The stalled step goes on in the background and may still finish.
        QVERIFY(!nunca.terminada);
        nunca.abrir();
        QTRY_VERIFY(nunca.terminada);
    }

    void falloLocalSaltaLoDemas()
    {
        bool sesionLeida = false, portadaPedida = false;
        int reanudadas = 0;
        PreparacionIntro p;
        p.setTiempos(tiempos(0ms, 5000ms));
        PreparacionIntro::Pasos pasos;
        pasos.cargarDescargas = []() -> QCoro::Task<> {
            throw std::runtime_error("índice ilegible");
            // Not reached, but it makes the lambda a coroutine: the exception then travels in the
            // task and comes out where that is awaited, instead of leaving the call itself.
            co_return;
        };
        pasos.cargarSesion = [&]() -> QCoro::Task<std::optional<QString>> {
            sesionLeida = true;
            co_return std::nullopt;
        };
        pasos.cargarPortada = [&]() -> QCoro::Task<> {
            portadaPedida = true;
            co_return;
        };
        pasos.reanudar = [&] { ++reanudadas; };
        p.setPasos(pasos);
        // Has to be registered before the warning is given; the test also fails if the warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, "Intro: índice ilegible");
        p.empezar();
        QTRY_VERIFY(p.listo());
        QVERIFY(!sesionLeida);
        QVERIFY(!portadaPedida);
        QCOMPARE(reanudadas, 1);
        QCOMPARE(p.textoEstado(), u"Preparando tu música…"_s);
    }

    void pantallaQuitadaAntesDeTiempo()
    {
        Puerta portada;
        int reanudadas = 0;
        auto *p = new PreparacionIntro;
        p->setTiempos(tiempos(0ms, 5000ms));
        PreparacionIntro::Pasos pasos;
        // The suspended coroutine belongs to portada, not to p, so it can still finish after p is
        // gone.
        pasos.cargarPortada = [&] { return portada.esperar(); };
        pasos.reanudar = [&] { ++reanudadas; };
        p->setPasos(pasos);
        p->empezar();
        QTRY_VERIFY(portada.empezada);
        delete p;
        portada.abrir();
        QTRY_VERIFY(portada.terminada);
        // Gives a continuation left over from p its chance to run before the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(reanudadas, 0);
    }
};

QTEST_GUILESS_MAIN(PruebaPreparacionIntro)
#include "prueba_preparacion_intro.moc"
