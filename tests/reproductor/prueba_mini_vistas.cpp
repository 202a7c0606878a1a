// The narrow layout's mini player and the mini window in the real window
// against the demo service: no space without a song, the progress line,
// the taps and swipes, and mini mode entered and left through the shell's
// Ctrl+M, the player bar's button and the mini window's own, back to a
// maximized window.
#include "api/api.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "reproductor_falso.h"
#include "servicio_demo.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/shell/estado_shell.h"
#include "ventana/gestor_ventana.h"
#include "ventana/modo_mini.h"
#include "vistas_prueba.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::porNombre;
using pruebas::RaizPrueba;
using ms = std::chrono::milliseconds;

class PruebaMiniVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;
    QQuickItem *_shell = nullptr;
    QList<Song> _canciones;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    MusicHandler &h() { return MusicHandler::i(); }
    pruebas::ReproductorFalso &falso()
    {
        return dynamic_cast<pruebas::ReproductorFalso &>(h().reproductor());
    }
    QQuickItem *tarjeta() { return porNombre(_shell, u"tarjetaMini"_s); }

    void sonar(int inicio)
    {
        pruebas::esperar(h().reproducirLista(_canciones, u"Prueba mini"_s, inicio));
        QTRY_VERIFY(h().sonando());
    }

    bool reproductorAbierto()
    {
        return QTest::qWaitFor(
            [] {
                return AppNav::i().reproductorAbierto() && AppNav::profundidad(AppNav::i().raiz()) == 2
                    && !AppNav::i().raiz()->property("busy").toBool();
            },
            8000);
    }
    void cerrarReproductor()
    {
        if (AppNav::i().reproductorAbierto())
            AppNav::i().cerrarArribaRaiz();
        QVERIFY(QTest::qWaitFor(
            [] {
                return !AppNav::i().reproductorAbierto() && AppNav::profundidad(AppNav::i().raiz()) == 1
                    && !AppNav::i().raiz()->property("busy").toBool();
            },
            8000));
    }

    // A drag over the card from its centre by `d` in `pasos` moves 16 ms
    // apart (the events' own timestamps give the speed).
    void deslizar(QPoint d, int pasos = 6, int msPaso = 16)
    {
        const QPoint desde = centro(tarjeta()) - QPoint(40, 0);
        QTest::mousePress(ventana(), Qt::LeftButton, {}, desde);
        for (int k = 1; k <= pasos; ++k)
            QTest::mouseMove(ventana(), desde + d * k / pasos, msPaso);
        QTest::mouseRelease(ventana(), Qt::LeftButton, {}, desde + d, msPaso);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        Api::i().setOrigen(_demo->origen());
        PreparacionIntro::setTiemposPorDefecto({ms(0), ms(2000)});
        pruebas::esperar(Preferencias::i().cargar());
        RaizPrueba::crearObjetosCompartidos();
        EstadoShell::usarHandler(&MusicHandler::i());
        _canciones = pruebas::esperar(Api::i().canciones(6, {})).songs;
        QVERIFY(_canciones.size() == 6);
        _raiz = std::make_unique<RaizPrueba>(QSize {600, 900});
        _shell = _raiz->esperarShell();
        QVERIFY(_shell);
        GestorVentana::i().iniciar(ventana());
    }

    void cleanup()
    {
        cerrarReproductor();
        falso().duracionPorDefecto = ms {180000};
    }

    // Nothing current: the tab area reaches down to the bottom bar.
    void sinCancionNoOcupaSitio()
    {
        QVERIFY(!h().actual());
        QQuickItem *ranura = porNombre(_shell, u"miniReproductor"_s);
        QQuickItem *area = porNombre(_shell, u"areaPestanas"_s);
        QQuickItem *barra = porNombre(_shell, u"barraInferior"_s);
        QVERIFY(ranura && area && barra);
        QTRY_COMPARE(ranura->height(), 0.0);
        QCOMPARE(area->mapToScene({0, area->height()}).y(), barra->mapToScene({}).y());
        QVERIFY(!tarjeta() || !tarjeta()->isVisible());
    }

    // The card with the song; its line follows position over the player's
    // duration, empty while that duration is unknown.
    void tarjetaYProgreso()
    {
        falso().duracionPorDefecto.reset();
        sonar(0);
        QTRY_VERIFY(tarjeta() && tarjeta()->isVisible());
        QQuickItem *ranura = porNombre(_shell, u"miniReproductor"_s);
        QTRY_VERIFY(ranura->height() > 60);
        QTRY_COMPARE(porNombre(_shell, u"tituloMini"_s)->property("text").toString(), _canciones[0].title());
        QQuickItem *linea = porNombre(_shell, u"progresoMini"_s);
        QQuickItem *pista = porNombre(_shell, u"pistaMini"_s);
        QVERIFY(linea && pista);
        QCOMPARE(pista->height(), 2.0);
        falso().avanzarA(ms(30000));
        QTest::qWait(0);
        QCOMPARE(linea->width(), 0.0);

        falso().duracionPorDefecto = ms(120000);
        sonar(1);
        falso().avanzarA(ms(30000));
        QTRY_COMPARE(linea->width(), std::round(pista->width() * 0.25));
        // The new song's texts have faded in whole.
        QTRY_COMPARE(porNombre(_shell, u"textosMini"_s)->opacity(), 1.0);
        QCOMPARE(porNombre(_shell, u"tituloMini"_s)->property("text").toString(), _canciones[1].title());
        pruebas::capturar(ventana(), u"mini-reproductor"_s);
        falso().avanzarA(ms(500000));
        QTRY_COMPARE(linea->width(), pista->width());
    }

    // Quick swipes change the song, a slow one does nothing; the buttons
    // keep their own taps.
    void deslizamientos_data()
    {
        QTest::addColumn<QPoint>("movimiento");
        QTest::addColumn<int>("msPaso");
        QTest::addColumn<int>("indice");
        QTest::newRow("rápido a la izquierda: siguiente") << QPoint(-160, 0) << 16 << 3;
        QTest::newRow("rápido a la derecha: anterior") << QPoint(160, 0) << 16 << 1;
        QTest::newRow("lento a la izquierda: nada") << QPoint(-160, 0) << 200 << 2;
        QTest::newRow("lento a la derecha: nada") << QPoint(160, 0) << 200 << 2;
    }
    void deslizamientos()
    {
        QFETCH(QPoint, movimiento);
        QFETCH(int, msPaso);
        QFETCH(int, indice);
        sonar(2);
        QTRY_VERIFY(tarjeta() && tarjeta()->isVisible());
        deslizar(movimiento, 6, msPaso);
        QTRY_COMPARE(h().indice(), indice);
        QTest::qWait(0);
        QCOMPARE(h().indice(), indice);
        QVERIFY(!AppNav::i().reproductorAbierto());
    }

    // A tap and a quick upward swipe open the full-screen player once; a
    // slow swipe does not; play/pause takes its own tap.
    void abrirReproductor()
    {
        sonar(0);
        QTRY_VERIFY(tarjeta() && tarjeta()->isVisible());
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(tarjeta()) - QPoint(40, 0));
        QVERIFY(reproductorAbierto());
        cerrarReproductor();

        deslizar(QPoint(0, -80), 6, 200);
        QTest::qWait(50);
        QVERIFY(!AppNav::i().reproductorAbierto());

        deslizar(QPoint(0, -80), 4, 16);
        QVERIFY(reproductorAbierto());
        QCOMPARE(AppNav::profundidad(AppNav::i().raiz()), 2);
        cerrarReproductor();

        QQuickItem *boton = porNombre(_shell, u"reproducirMini"_s);
        QVERIFY(boton);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(boton));
        QTRY_VERIFY(!h().sonando());
        QVERIFY(!AppNav::i().reproductorAbierto());

        // From the keyboard: Enter on the card opens it too.
        tarjeta()->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tarjeta()->hasActiveFocus());
        QTest::keyClick(ventana(), Qt::Key_Return);
        QVERIFY(reproductorAbierto());
    }

    // From a maximized wide window: the bar's button shrinks the window to
    // the always-on-top mini window; its own button brings the maximized
    // window back. Ctrl+M does both, and twice quickly is one transition.
    void modoMiniDesdeMaximizada()
    {
        sonar(0);
        _raiz->redimensionar({1280, 820});
        ventana()->showMaximized();
        QTRY_VERIFY(ventana()->windowStates() & Qt::WindowMaximized);

        // The maximized size arrives after the state: the button shows once
        // the bar has laid itself out at the new width.
        QQuickItem *boton = nullptr;
        QTRY_VERIFY((boton = porNombre(_shell, u"botonMini"_s)) && boton->isVisible());
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(boton));
        QTRY_VERIFY(AppNav::i().modoMini());
        QTRY_VERIFY(!ModoMini::i().enTransicion());
        QQuickItem *mini = nullptr;
        QTRY_VERIFY((mini = porNombre(_raiz->raiz(), u"miniVentana"_s)) != nullptr);
        QVERIFY(!(ventana()->windowStates() & Qt::WindowMaximized));
        QVERIFY(ventana()->flags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(ventana()->minimumSize(), QSize(320, 150));
        QTRY_COMPARE(ventana()->size(), QSize(380, 190));
        QVERIFY(!_shell->findChild<QQuickItem *>(u"areaPestanas"_s)->isVisible());
        QTRY_COMPARE(
            porNombre(mini, u"tituloMiniVentana"_s)->property("text").toString(), _canciones[0].title());
        pruebas::capturar(ventana(), u"mini-ventana"_s);

        QQuickItem *volver = porNombre(mini, u"volverVentanaCompleta"_s);
        QVERIFY(volver);
        QCOMPARE(volver->property("sugerencia").toString(), u"Volver a la ventana completa"_s);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(volver));
        QTRY_VERIFY(!AppNav::i().modoMini());
        QTRY_VERIFY(!ModoMini::i().enTransicion());
        QVERIFY(ventana()->windowStates() & Qt::WindowMaximized);
        QVERIFY(!(ventana()->flags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(ventana()->minimumSize(), QSize(380, 600));
        QTRY_VERIFY(_shell->findChild<QQuickItem *>(u"areaPestanas"_s)->isVisible());

        // Ctrl+M twice in one go: one transition in.
        QTRY_VERIFY(_raiz->activa() || ventana()->isActive());
        QTest::keyClick(ventana(), Qt::Key_M, Qt::ControlModifier);
        // The second press must come while the first transition runs; on a
        // loaded machine the key's own event processing may have let it end.
        if (ModoMini::i().enTransicion())
            QTest::keyClick(ventana(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(AppNav::i().modoMini());
        QTRY_VERIFY(!ModoMini::i().enTransicion());
        QTest::qWait(0);
        QVERIFY(AppNav::i().modoMini());
        QTest::keyClick(ventana(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(!AppNav::i().modoMini());
        QTRY_VERIFY(!ModoMini::i().enTransicion());
        QVERIFY(ventana()->windowStates() & Qt::WindowMaximized);

        ventana()->showNormal();
        _raiz->redimensionar({600, 900});
    }
};

QTEST_MAIN(PruebaMiniVistas)
#include "prueba_mini_vistas.moc"
