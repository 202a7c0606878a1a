#include "api/api.h"
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "servidor_http.h"
#include "session/proteccion_token.h"
#include "session/session.h"
#include "ui/intro/preparacion_intro.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::RaizPrueba;

namespace {

// What one start screen's loading did: its status texts in order, and when
// (since the clock started) it was over.
struct Registro {
    QElapsedTimer reloj;
    QStringList textos;
    std::optional<qint64> listoTras;
    // Whether the home feed had finished loading at that moment.
    bool portadaHecha = false;
    bool portadaAlListo = false;

    // Follows the loading object of the root about to start.
    std::function<void(QQuickItem *)> seguir()
    {
        return [this](QQuickItem *raiz) {
            auto *p = raiz->findChild<PreparacionIntro *>();
            if (!p)
                return;
            textos << p->textoEstado();
            QObject::connect(
                p, &PreparacionIntro::textoEstadoChanged, p, [this, p] { textos << p->textoEstado(); });
            QObject::connect(p, &PreparacionIntro::listoChanged, p, [this] {
                listoTras = reloj.elapsed();
                portadaAlListo = portadaHecha;
            });
        };
    }
};

} // namespace

// The start screen in a real window: its scene, its sizes and its reveal of
// the shell; then its loading over the real shared objects against the demo
// service: the minimum time, the greeting, the offline line and the cap.
class PruebaIntro : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;

    // The real loading steps over the shared objects, as start-up hands them.
    static void pasosReales()
    {
        RaizPrueba::crearObjetosCompartidos();
        PreparacionIntro::setPasosPorDefecto(
            [] { return PreparacionIntro::pasosDe(Downloads::i(), MusicHandler::i()); });
    }

    // Signs the demo account in through a session of its own, as a previous
    // run would have: the program's session finds it stored. Gives the
    // display name.
    static QString sesionGuardada()
    {
        Session anterior(nullptr);
        pruebas::esperar(anterior.login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
        return anterior.user() ? anterior.user()->displayName() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        Api::i().setOrigen(_demo->origen());
        ProteccionToken::i().setLimite(4s);
        pruebas::esperar(Preferencias::i().cargar());
    }

    void cleanup()
    {
        PreparacionIntro::setTiemposPorDefecto({});
        PreparacionIntro::setPasosPorDefecto({});
        QVERIFY(_demo->restablecer());
        Api::i().setOrigen(_demo->origen());
        pruebas::esperar(Session::i().logout());
    }

    void escenaYCaptura()
    {
        // Loading never ends within the test: the scene stays.
        PreparacionIntro::setTiemposPorDefecto({60s, 60s});
        RaizPrueba r({1440, 900});
        QQuickItem *escena = r.buscar(u"escenaIntro"_s);
        QVERIFY(escena);
        QQuickItem *contenido = escena->property("item").value<QQuickItem *>();
        QVERIFY(contenido);
        QTRY_COMPARE_WITH_TIMEOUT(contenido->property("entrada").toReal(), 1.0, 5000);
        QCOMPARE(contenido->property("lado").toReal(), 340.0); // 0.55 × 900 stops at 340
        QQuickItem *marca = r.buscar(u"tituloMarca"_s);
        QVERIFY(marca);
        QCOMPARE(marca->property("font").value<QFont>().pixelSize(), 44);

        const QImage img = pruebas::capturar(&r.vista(), u"intro"_s);
        // The dark background shows in the bottom-left corner, beyond the blobs.
        QVERIFY(pruebas::distancia(img.pixelColor(2, img.height() - 2), QColor(0xFF07080D)) <= 3);
        // The record: its dark disc around the label.
        const QPoint centro(img.width() / 2, img.height() / 2 - 90);
        const int disco = pruebas::contarCercanos(
            img.copy(centro.x() - 170, centro.y() - 170, 340, 340), QColor(0xFF0D0E14), 10, 2);
        QVERIFY2(disco > 2000, qPrintable(QString::number(disco)));
        // The title in near-white and the status line in grey.
        QVERIFY(pruebas::contarCercanos(img, QColor(0xFFF2F4F8), 20, 1) > 300);
        QVERIFY(pruebas::contarCercanos(img, QColor(0xFF8E97AA), 30, 1) > 50);
    }

    void tamanosEnVentanaPequena()
    {
        PreparacionIntro::setTiemposPorDefecto({60s, 60s});
        RaizPrueba r({380, 600});
        QQuickItem *escena = r.buscar(u"escenaIntro"_s);
        QQuickItem *contenido = escena->property("item").value<QQuickItem *>();
        QVERIFY(contenido);
        QCOMPARE(contenido->property("lado").toReal(), 209.0);
        QQuickItem *marca = r.buscar(u"tituloMarca"_s);
        QCOMPARE(marca->property("font").value<QFont>().pixelSize(), 32); // 0.085 × 380 = 32.3
    }

    void revelaElShellYSeVa()
    {
        PreparacionIntro::setTiemposPorDefecto({300ms, 12s});
        RaizPrueba r;
        QQuickItem *intro = r.buscar(u"intro"_s);
        QVERIFY(intro);
        QVERIFY(!intro->property("listo").toBool());
        QVERIFY(!r.buscar(u"shell"_s));
        QTRY_VERIFY_WITH_TIMEOUT(intro->property("listo").toBool(), 3000);
        // The shell is built beneath the scene as soon as loading is over.
        QTRY_VERIFY(r.buscar(u"shell"_s));
        QTRY_VERIFY_WITH_TIMEOUT(intro->property("terminada").toBool(), 3000);
        // The scene, and its clocks with it, are gone.
        QQuickItem *escena = r.buscar(u"escenaIntro"_s);
        QVERIFY(escena);
        QVERIFY(!escena->property("item").value<QQuickItem *>());
        QQuickItem *shell = r.buscar(u"shell"_s);
        QCOMPARE(shell->parentItem()->opacity(), 1.0);
        QCOMPARE(shell->parentItem()->scale(), 1.0);
    }

    // The screen to reveal loads in the background once the scene is up.
    // One that takes long to arrive keeps the scene until it can be built,
    // so the reveal never shows an empty page; one that fails to load
    // still lets the start screen go.
    void esperaALaPantallaLenta_data()
    {
        QTest::addColumn<int>("estado");
        QTest::newRow("slow screen") << 200;
        QTest::newRow("screen that fails to load") << 404;
    }
    void esperaALaPantallaLenta()
    {
        QFETCH(int, estado);
        PreparacionIntro::setTiemposPorDefecto({200ms, 12s});
        pruebas::ServidorHttp servidor;
        auto respuesta = pruebas::Respuesta::con(
            estado, "text/plain", "import QtQuick\nItem { objectName: \"pantallaLenta\" }\n");
        respuesta.retraso = 1200ms;
        servidor.responderRuta("/Lenta.qml", respuesta);
        QTemporaryDir dir;
        QFile raiz(dir.filePath(u"raiz.qml"_s));
        QVERIFY(raiz.open(QIODevice::WriteOnly));
        raiz.write("import QtQuick\nimport Brisalumen\nIntro { revela: \""
            + servidor.url(u"/Lenta.qml"_s).toEncoded() + "\" }\n");
        raiz.close();
        if (estado != 200)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Intro: .*Lenta\\.qml"_s));

        QElapsedTimer reloj;
        reloj.start();
        QQuickView vista;
        vista.engine()->addImportPath(u"qrc:/"_s);
        vista.setResizeMode(QQuickView::SizeRootObjectToView);
        vista.resize(800, 600);
        vista.setSource(QUrl::fromLocalFile(raiz.fileName()));
        QQuickItem *intro = vista.rootObject();
        QVERIFY2(intro, qPrintable(vista.errors().value(0).toString()));
        vista.show();
        QTRY_VERIFY_WITH_TIMEOUT(intro->property("listo").toBool(), 10000);
        QVERIFY2(reloj.elapsed() >= 1200, qPrintable(QString::number(reloj.elapsed())));
        // Asked for once (beside its folder's qmldir).
        const auto &peticiones = servidor.peticiones();
        QCOMPARE(std::count_if(peticiones.begin(), peticiones.end(),
                     [](const auto &p) { return p.ruta == "/Lenta.qml"; }),
            1);
        auto *pantalla = intro->property("shell").value<QQuickItem *>();
        if (estado == 200) {
            // Built at once beneath the scene, as the reveal starts.
            QVERIFY(pantalla);
            QCOMPARE(pantalla->objectName(), u"pantallaLenta"_s);
        } else {
            QVERIFY(!pantalla);
        }
        QTRY_VERIFY_WITH_TIMEOUT(intro->property("terminada").toBool(), 3000);
    }

    // A service that answers at once still leaves the scene up for the
    // real minimum of 2.3 s; nobody stored, so the status line stays.
    void minimoConServicioRapido()
    {
        pasosReales();
        Registro reg;
        reg.reloj.start();
        RaizPrueba r({1280, 820}, reg.seguir());
        QTRY_VERIFY_WITH_TIMEOUT(reg.listoTras.has_value(), 15000);
        QVERIFY2(*reg.listoTras >= 2300, qPrintable(QString::number(*reg.listoTras)));
        QCOMPARE(reg.textos, QStringList {PreparacionIntro::textoInicial});
        QVERIFY(Portada::i().datos().has_value());
        QVERIFY(!Portada::i().error());
        QVERIFY(r.esperarShell());
    }

    // The home feed held up past the cap: the shell comes at the cap with
    // nothing reported, and the feed goes on loading behind it.
    void topeConServicioLento()
    {
        QVERIFY(_demo->fallar({{u"retraso_ms"_s, 3000}, {u"ruta"_s, u"/api/v1/home"_s}}));
        PreparacionIntro::setTiemposPorDefecto({0ms, 800ms});
        pasosReales();
        Registro reg;
        QMetaObject::Connection c =
            connect(&Portada::i(), &Portada::changed, this, [&reg] { reg.portadaHecha = true; });
        auto soltar = qScopeGuard([c] { disconnect(c); });
        reg.reloj.start();
        RaizPrueba r({1280, 820}, reg.seguir());
        QTRY_VERIFY_WITH_TIMEOUT(reg.listoTras.has_value(), 10000);
        QVERIFY2(*reg.listoTras >= 800, qPrintable(QString::number(*reg.listoTras)));
        QVERIFY(!reg.portadaAlListo);
        QCOMPARE(reg.textos, QStringList {PreparacionIntro::textoInicial});
        QVERIFY(r.esperarShell());
        QTRY_VERIFY_WITH_TIMEOUT(reg.portadaHecha, 10000);
        QVERIFY(Portada::i().datos().has_value());
        QVERIFY(!Portada::i().error());
    }

    // A stored user is greeted by name; with the service stopped the
    // offline line follows, and the shell still opens.
    void saludo_data()
    {
        QTest::addColumn<bool>("enLinea");
        QTest::newRow("service up") << true;
        QTest::newRow("service stopped") << false;
    }
    void saludo()
    {
        QFETCH(bool, enLinea);
        // The stopped case signs in on a service of its own, then stops it.
        auto otro = std::make_unique<pruebas::ServicioDemo>();
        if (!enLinea) {
            QVERIFY2(otro->enMarcha(), qPrintable(otro->error()));
            Api::i().setOrigen(otro->origen());
        }
        const QString nombre = sesionGuardada();
        QVERIFY(!nombre.isEmpty());
        otro.reset();
        PreparacionIntro::setTiemposPorDefecto({300ms, 12s});
        pasosReales();
        Registro reg;
        reg.reloj.start();
        RaizPrueba r({1280, 820}, reg.seguir());
        QTRY_VERIFY_WITH_TIMEOUT(reg.listoTras.has_value(), 15000);
        QVERIFY(*reg.listoTras >= 300);
        // With the secret store's key already in memory the stored sign-in
        // is read before the first frame, so the first text may never show.
        if (reg.textos.value(0) == PreparacionIntro::textoInicial)
            reg.textos.removeFirst();
        QStringList esperados {PreparacionIntro::saludo(nombre)};
        if (!enLinea)
            esperados << PreparacionIntro::textoSinConexion;
        QCOMPARE(reg.textos, esperados);
        QVERIFY(Session::i().user().has_value());
        QCOMPARE(Session::i().user()->displayName(), nombre);
        QVERIFY(r.esperarShell());
    }
};

QTEST_MAIN(PruebaIntro)
#include "prueba_intro.moc"
