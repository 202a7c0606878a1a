#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/enlaces/pantallas.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/resumen/estado_historias.h"
#include "ui/screens/resumen/logica_resumen.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::porNombre;
using pruebas::RaizPrueba;

// The listening summary of the demo account against the demo service: it
// opens from the home's banner on the latest year, pages advance by
// themselves, a hold pauses, taps move, "Siempre" shows the whole history,
// the closing page plays the top songs, and the empty and failed loads.
class PruebaResumenVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;
    QJsonObject _servicio; // the service's own summary of the latest year
    int _ultimoAnio = 0;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    QQuickItem *contenido() { return ventana()->contentItem(); }
    QQuickItem *pantalla() { return porNombre(contenido(), u"pantallaResumen"_s); }
    QQuickItem *historias()
    {
        QQuickItem *p = pantalla();
        return p ? porNombre(p, u"historiasResumen"_s) : nullptr;
    }
    EstadoHistorias *estado()
    {
        QQuickItem *h = historias();
        return h ? h->property("estado").value<EstadoHistorias *>() : nullptr;
    }
    QString paginaActual()
    {
        QQuickItem *h = historias();
        return h ? h->property("paginaActual").toString() : QString();
    }
    bool raizQuieta()
    {
        QQuickItem *raiz = AppNav::i().raiz();
        return QTest::qWaitFor([&] { return !raiz->property("busy").toBool(); }, 10000);
    }

    // Opens the summary as a program's caller does and waits for its story.
    bool abrir()
    {
        (void)Pantallas::i().abrirResumen();
        return QTest::qWaitFor([&] { return estado() != nullptr; }, 15000) && raizQuieta();
    }
    bool cerrar()
    {
        if (!pantalla())
            return true;
        QTest::keyClick(ventana(), Qt::Key_Escape);
        return QTest::qWaitFor([&] { return pantalla() == nullptr; }, 10000) && raizQuieta();
    }
    // The period chip that reads `t`.
    QQuickItem *chip(const QString &t)
    {
        QQuickItem *h = historias();
        for (QQuickItem *i : h ? RaizPrueba::descendientes(h) : QList<QQuickItem *>()) {
            if (i->property("elegido").isValid() && i->property("text").toString() == t && i->isVisible())
                return i;
        }
        return nullptr;
    }
    // The text of the item named `nombre` in the story, "" while it is not there.
    QString textoDe(const QString &nombre)
    {
        QQuickItem *h = historias();
        QQuickItem *i = h ? porNombre(h, nombre) : nullptr;
        return i ? i->property("text").toString() : QString();
    }
    // A text shown on the current page.
    QQuickItem *texto(const QString &t)
    {
        QQuickItem *h = historias();
        return h ? pruebas::conPropiedad(h, "text", t) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
        Avisos::i().setDuracion(60000);
        const QString token = _demo->iniciarSesion();
        const QJsonArray anios = _demo->obtener(u"/api/v1/me/summary"_s, token)[u"years"_s].toArray();
        QVERIFY(anios.size() >= 2);
        for (const auto &a : anios)
            _ultimoAnio = std::max(_ultimoAnio, a.toInt());
        _servicio =
            _demo->obtener(u"/api/v1/me/summary?year=%1"_s.arg(_ultimoAnio), token)[u"summary"_s].toObject();
        QVERIFY(_servicio[u"topSongs"_s].toArray().size() >= 2);
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
        QVERIFY(_raiz->activa());
    }

    void init() { LogicaResumen::i().setDuracionPagina(60000); }
    void cleanup()
    {
        QVERIFY(cerrar());
        QVERIFY(_demo->restablecer());
    }
    void cleanupTestCase()
    {
        LogicaResumen::i().setDuracionPagina(LogicaResumen::kDuracionPagina);
        Avisos::i().setDuracion(Avisos::kDuracion);
        _raiz.reset();
    }

    // The home's banner opens the summary above the shell, on the latest
    // year, its chip chosen; the first load asked for the whole history
    // and then for that year.
    void desdeElInicio()
    {
        QVERIFY(_demo->olvidarRegistro());
        AppNav::i().cambiarPestana(0);
        QQuickItem *banner = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((banner = porNombre(contenido(), u"bannerResumen"_s)), 10000);
        QVERIFY(pruebas::traerALaVista(banner, ventana()));
        const int antes = AppNav::profundidad(AppNav::i().raiz());
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(banner));
        QTRY_VERIFY_WITH_TIMEOUT(estado(), 15000);
        QVERIFY(raizQuieta());
        QCOMPARE(AppNav::profundidad(AppNav::i().raiz()), antes + 1);
        QCOMPARE(paginaActual(), u"portada"_s);
        QTRY_COMPARE(textoDe(u"periodoPortada"_s), QString::number(_ultimoAnio));
        QQuickItem *elegido = chip(QString::number(_ultimoAnio));
        QVERIFY(elegido);
        QVERIFY(elegido->property("elegido").toBool());
        QVERIFY(chip(u"Siempre"_s));
        QVERIFY(!chip(u"Siempre"_s)->property("elegido").toBool());
        const auto pedidas = _demo->registro(u"/api/v1/me/summary"_s);
        QCOMPARE(pedidas.size(), 2);
        QVERIFY2(!pedidas.at(0).consulta.contains(u"year"_s), qPrintable(pedidas.at(0).consulta));
        QCOMPARE(pedidas.at(1).consulta, u"year=%1"_s.arg(_ultimoAnio));
        QVERIFY(pruebas::esperarAbierto(chip(u"Siempre"_s)));
        pruebas::capturar(ventana(), u"resumen-portada"_s);
    }

    // With a short page time, two pages go by without a touch, their
    // segments filled; the next page's numbers are the service's.
    void avanzaSola()
    {
        LogicaResumen::i().setDuracionPagina(400);
        QVERIFY(abrir());
        QTRY_VERIFY_WITH_TIMEOUT(estado()->pagina() >= 2, 20000);
        LogicaResumen::i().setDuracionPagina(60000);
        QList<QQuickItem *> segmentos;
        for (QQuickItem *i : RaizPrueba::descendientes(historias())) {
            if (i->objectName() == u"segmentoResumen"_s)
                segmentos << i;
        }
        QCOMPARE(segmentos.size(), estado()->total());
        QCOMPARE(segmentos.at(0)->property("llenado").toReal(), 1.0);
        QCOMPARE(segmentos.at(1)->property("llenado").toReal(), 1.0);
        QCOMPARE(segmentos.last()->property("llenado").toReal(), 0.0);
    }

    // Holding the button stops the segment; releasing lets it go on. A tap
    // on the right goes on, one on the left 30 % goes back.
    void tocarYMantener()
    {
        QVERIFY(abrir());
        QQuickItem *h = historias();
        const QPoint derecha(int(h->width() * 0.8), int(h->height() * 0.5));
        const QPoint izquierda(int(h->width() * 0.1), int(h->height() * 0.5));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, derecha);
        QTRY_COMPARE(estado()->pagina(), 1);
        QCOMPARE(paginaActual(), u"minutos"_s);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, izquierda);
        QTRY_COMPARE(estado()->pagina(), 0);

        QTest::mousePress(ventana(), Qt::LeftButton, {}, derecha);
        QTRY_COMPARE(estado()->reloj(), int(EstadoHistorias::Pausado));
        const qreal detenido = h->property("progreso").toReal();
        // Frames go by; the segment does not move. Counted, not waited for
        // one by one: a swap can come from the render thread before a wait
        // starts, and the wait would then miss it and sit for the next.
        QSignalSpy cuadros(ventana(), &QQuickWindow::frameSwapped);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                ventana()->update();
                return cuadros.count() >= 3;
            }(),
            10000);
        QCOMPARE(h->property("progreso").toReal(), detenido);
        // Held past what counts as a tap (the events' times say 1.2 s):
        // releasing resumes without moving on.
        QTest::mouseRelease(ventana(), Qt::LeftButton, {}, derecha, 1200);
        QTRY_COMPARE(estado()->reloj(), int(EstadoHistorias::Corriendo));
        QTRY_VERIFY(h->property("progreso").toReal() > detenido);
        QCOMPARE(estado()->pagina(), 0);

        // The keyboard moves and pauses as well.
        QTest::keyClick(ventana(), Qt::Key_Right);
        QTRY_COMPARE(estado()->pagina(), 1);
        QTest::keyClick(ventana(), Qt::Key_Space);
        QCOMPARE(estado()->reloj(), int(EstadoHistorias::Pausado));
        QTest::keyClick(ventana(), Qt::Key_Space);
        QCOMPARE(estado()->reloj(), int(EstadoHistorias::Corriendo));
        QTest::keyClick(ventana(), Qt::Key_Left);
        QTRY_COMPARE(estado()->pagina(), 0);

        // A screen reader's press on the page goes on, as a tap does.
        QQuickItem *zona = nullptr;
        QTRY_VERIFY((zona = porNombre(historias(), u"zonaHistoria"_s)));
        QCOMPARE(pruebas::nombreAccesible(zona), u"Siguiente historia"_s);
        QVERIFY(pruebas::pulsarAccesible(zona));
        QCOMPARE(estado()->pagina(), 1);
    }

    // "Siempre" shows the whole history (the cover reads "historia") and
    // the chip's tap leaves the story on its cover.
    void siempre()
    {
        QVERIFY(abrir());
        QTRY_COMPARE(textoDe(u"periodoPortada"_s), QString::number(_ultimoAnio));
        QVERIFY(_demo->olvidarRegistro());
        QQuickItem *siempre = chip(u"Siempre"_s);
        QVERIFY(siempre);
        QVERIFY(pruebas::esperarAbierto(siempre));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(siempre));
        QTRY_COMPARE(textoDe(u"periodoPortada"_s), u"historia"_s);
        QTRY_COMPARE(_demo->registro(u"/api/v1/me/summary"_s).size(), 1);
        QVERIFY(!_demo->registro(u"/api/v1/me/summary"_s).first().consulta.contains(u"year"_s));
        QCOMPARE(estado()->pagina(), 0);
        QVERIFY(siempre->property("elegido").toBool());
        // The streak page speaks of the whole history.
        while (paginaActual() != u"racha"_s && estado()->pagina() + 1 < estado()->total())
            estado()->siguiente();
        QCOMPARE(paginaActual(), u"racha"_s);
        const auto diasMostrados = [&]() -> QQuickItem * {
            for (QQuickItem *i : RaizPrueba::descendientes(historias())) {
                if (i->property("text").toString().startsWith(u"Pusiste música "_s) && i->isVisible())
                    return i;
            }
            return nullptr;
        };
        QQuickItem *dias = nullptr;
        QTRY_VERIFY((dias = diasMostrados()));
        QVERIFY(dias->property("text").toString().endsWith(u" desde siempre"_s));
    }

    // The number-one song and the closing page; "Escuchar mi top" plays the
    // top songs in order as "Tu resumen" and goes back to the shell.
    void escucharMiTop()
    {
        QVERIFY(abrir());
        QTRY_COMPARE(textoDe(u"periodoPortada"_s), QString::number(_ultimoAnio));
        const QJsonArray top = _servicio[u"topSongs"_s].toArray();
        QTest::keyClick(ventana(), Qt::Key_Right);
        QTest::keyClick(ventana(), Qt::Key_Right);
        QTRY_COMPARE(paginaActual(), u"numero1"_s);
        QTRY_COMPARE(textoDe(u"tituloNumero1"_s), top.first()[u"title"_s].toString());
        while (estado()->pagina() + 1 < estado()->total())
            QTest::keyClick(ventana(), Qt::Key_Right);
        QTRY_COMPARE(paginaActual(), u"final"_s);
        QQuickItem *boton = nullptr;
        QTRY_VERIFY((boton = porNombre(historias(), u"botonEscucharTop"_s)) && boton->isVisible());
        const auto quieto = [&] {
            for (QQuickItem *p = boton; p; p = p->parentItem()) {
                if (p->opacity() < 1.0 || p->scale() != 1.0) {
                    qWarning() << p << p->opacity() << p->scale();
                    return false;
                }
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(quieto(), 10000);
        pruebas::capturar(ventana(), u"resumen-final"_s);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(boton));
        QTRY_VERIFY_WITH_TIMEOUT(pantalla() == nullptr, 10000);
        MusicHandler &h = MusicHandler::i();
        QTRY_COMPARE_WITH_TIMEOUT(h.property("origen").toString(), u"Tu resumen"_s, 10000);
        QCOMPARE(h.cola().size(), top.size());
        QCOMPARE(h.indice(), 0);
        QCOMPARE(h.actual()->id(), top.first()[u"id"_s].toInteger());
        QCOMPARE(h.cola().last().id(), top.last()[u"id"_s].toInteger());
        pruebas::esperar(h.pause());
    }

    // "Compartir" copies the summary's page of the service and says so.
    void compartir()
    {
        QVERIFY(abrir());
        while (estado()->pagina() + 1 < estado()->total())
            estado()->siguiente();
        QQuickItem *boton = nullptr;
        QTRY_VERIFY((boton = porNombre(historias(), u"botonCompartirResumen"_s)) && boton->isVisible());
        QTRY_COMPARE(boton->opacity(), 1.0);
        QVERIFY(pruebas::pulsarAccesible(boton));
        const QString enlace = _demo->origen().toString() + u"/pages/resumen.php"_s;
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), enlace);
        QTRY_COMPARE(Avisos::i().texto(), u"Enlace copiado: "_s + enlace);
        QVERIFY(Avisos::i().visible());
    }

    // A period without listening shows only the empty page.
    void vacio()
    {
        QPointer<QQuickItem> p =
            AppNav::i().abrirEnRaiz(QJSValue(AppNav::vista(u"PantallaResumen"_s).toString()),
                {{u"anio"_s, 1999}, {u"primeraCarga"_s, false}});
        QVERIFY(p);
        QTRY_VERIFY_WITH_TIMEOUT(estado(), 15000);
        QCOMPARE(estado()->total(), 1);
        QCOMPARE(paginaActual(), u"vacio"_s);
        QTRY_COMPARE(textoDe(u"textoVacio"_s),
            u"No has escuchado nada en 1999 con tu cuenta. ¡Dale al play y vuelve más tarde!"_s);
        QVERIFY(texto(u"Aún no hay resumen"_s));
    }

    // A failed load shows the error with its retry, which loads again.
    void fallo()
    {
        QVERIFY(_demo->fallar({{u"estado"_s, 500}, {u"ruta"_s, u"/api/v1/me/summary"_s}, {u"veces"_s, 1}}));
        (void)Pantallas::i().abrirResumen();
        QQuickItem *error = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((error = porNombre(contenido(), u"errorResumen"_s)), 15000);
        QVERIFY(raizQuieta());
        QVERIFY(!historias());
        QQuickItem *reintentar = pruebas::porNombreAccesible(error, u"Reintentar"_s);
        QVERIFY(reintentar);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(reintentar));
        QTRY_VERIFY_WITH_TIMEOUT(estado(), 15000);
        QTRY_COMPARE(textoDe(u"periodoPortada"_s), QString::number(_ultimoAnio));
    }

    // The close button and a second open while one is shown.
    void cerrarYUnaSola()
    {
        const int antes = AppNav::profundidad(AppNav::i().raiz());
        QVERIFY(abrir());
        (void)Pantallas::i().abrirResumen();
        QCoreApplication::processEvents();
        QCOMPARE(AppNav::profundidad(AppNav::i().raiz()), antes + 1);
        QQuickItem *x = nullptr;
        QTRY_VERIFY((x = porNombre(historias(), u"cerrarResumen"_s)));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(x));
        QTRY_VERIFY_WITH_TIMEOUT(pantalla() == nullptr, 10000);
        QVERIFY(raizQuieta());
        QCOMPARE(AppNav::profundidad(AppNav::i().raiz()), antes);
    }
};

QTEST_MAIN(PruebaResumenVistas)
#include "prueba_resumen_vistas.moc"
