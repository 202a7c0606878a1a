#include "api/api.h"
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "audio/reproductor_mpv.h"
#include "captura.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/proteccion_token.h"
#include "session/session.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "vistas_prueba.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::RaizPrueba;

using pruebas::centro;
using pruebas::conPropiedad;
using pruebas::filaDe;
using pruebas::porNombre;

// The first listening path through the real views, the real handler (with
// mpv's null output) and the demo service: home strip, player bar, Space,
// an album, the song menu, a download, then signing in through the login
// screen and a favourite from a row's heart.
class PruebaEscucha : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<Downloads> _descargas;
    std::unique_ptr<MusicHandler> _handler;

private Q_SLOTS:
    void initTestCase()
    {
        PreparacionIntro::setTiemposPorDefecto(
            {std::chrono::milliseconds(0), std::chrono::milliseconds(12000)});
        // No secret store on this suite's machine: the token stays in memory.
        ProteccionToken::i().setLimite(std::chrono::milliseconds(2000));
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        Api::i().setOrigen(_demo->origen());
        pruebas::esperar(Preferencias::i().cargar());
        _descargas = std::make_unique<Downloads>(nullptr);
        pruebas::esperar(_descargas->cargar());
        _handler = std::make_unique<MusicHandler>(
            *_descargas, std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones {u"null"_s}));
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(Portada::i().datos().has_value());
    }

    void cleanupTestCase()
    {
        _handler.reset();
        _descargas.reset();
    }

    void caminoDeEscucha()
    {
        RaizPrueba r({1400, 900});
        QQuickWindow *ventana = &r.vista();
        QQuickItem *shell = r.esperarShell();
        QVERIFY(shell);
        QVERIFY(r.activa());
        MusicHandler &h = MusicHandler::i();

        const HomeData feed = *Portada::i().datos();
        QQuickItem *feedInicio = nullptr;
        QTRY_VERIFY((feedInicio = porNombre(r.raiz(), u"feedInicio"_s)) != nullptr);

        // Tab walks the home down to the album strip, far below the fold:
        // the page follows the focus, and the strips build on the way.
        {
            QVERIFY(!feed.albums().isEmpty());
            const QString buscada = feed.albums().first().title();
            QVERIFY(!conPropiedad(feedInicio, "titulo", buscada));
            const QRectF zona(feedInicio->mapToScene(QPointF(0, 0)), feedInicio->size());
            QQuickItem *foco = nullptr;
            for (int i = 0; i < 400 && !(foco && foco->property("titulo") == buscada); ++i) {
                QTest::keyClick(ventana, Qt::Key_Tab);
                foco = ventana->activeFocusItem();
                if (foco && feedInicio->isAncestorOf(foco)) {
                    QTRY_VERIFY2(zona.adjusted(-1, -1, 1, 1)
                                     .contains(QRectF(foco->mapToScene(QPointF(0, 0)), foco->size())),
                        qPrintable(foco->property("titulo").toString()));
                }
            }
            QVERIFY(foco && foco->property("titulo") == buscada);
            QVERIFY(feedInicio->property("contentY").toDouble() > 0);
            feedInicio->setProperty("contentY", 0);
        }

        // A card of the first song strip plays that strip from the card.
        QVERIFY(!feed.sections().isEmpty());
        const HomeSection seccion = feed.sections().first();
        const Song primera = seccion.songs().at(1);
        QQuickItem *tarjeta = nullptr;
        QTRY_VERIFY((tarjeta = conPropiedad(r.raiz(), "titulo", primera.title())) != nullptr);
        QVERIFY(pruebas::traerALaVista(tarjeta, ventana));
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(tarjeta));
        QTRY_VERIFY_WITH_TIMEOUT(h.actual().has_value() && h.actual()->id() == primera.id(), 10000);
        QCOMPARE(h.property("origen").toString(), seccion.title());
        QCOMPARE(h.indice(), 1);

        // The player bar follows.
        QQuickItem *titulo = nullptr;
        QTRY_VERIFY((titulo = porNombre(r.raiz(), u"tituloBarra"_s)) != nullptr);
        QTRY_COMPARE(titulo->property("text").toString(), primera.title());

        QTRY_VERIFY_WITH_TIMEOUT(h.sonando(), 10000);
        // The picture of home with the bar playing: the window's background
        // in the corner, the title in near-white on the bar, the song's cover
        // on it and, above it, the feed's covers in colour (pictures come in
        // over the network).
        {
            QQuickItem *barra = r.buscar(u"barraReproductor"_s);
            QVERIFY(barra);
            const qreal dpr = ventana->devicePixelRatio();
            const QRect zona = QRectF(barra->mapToScene(QPointF(0, 0)) * dpr, barra->size() * dpr).toRect();
            // The bar's own cover at its left end, once it has come in.
            const QRect portada(zona.topLeft(), QSize(zona.height(), zona.height()));
            QImage img;
            QTRY_VERIFY_WITH_TIMEOUT((img = pruebas::capturar(ventana, u"inicio-reproduciendo"_s),
                                         pruebas::contarVivos(img.copy(0, 0, img.width(), zona.top())) > 400
                                             && pruebas::contarVivos(img.copy(portada), 80, 2) > 40),
                10000);
            QVERIFY(pruebas::distancia(img.pixelColor(2, 2), QColor(0xFF07080D)) <= 3);
            const int titulo = pruebas::contarCercanos(img.copy(zona), QColor(0xFFF2F4F8), 30, 1);
            QVERIFY2(titulo > 40, qPrintable(QString::number(titulo)));
        }

        // Space pauses and resumes.
        QTest::keyClick(ventana, Qt::Key_Space);
        QTRY_VERIFY(!h.sonando());
        QTest::keyClick(ventana, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(h.sonando(), 10000);

        // An album card opens the album; its play button plays it.
        QVERIFY(!feed.albums().isEmpty());
        const Album album = feed.albums().first();
        // Its strip is further down the page (built by now; the search
        // scrolls to it as a user would).
        tarjeta = pruebas::buscarBajando(feedInicio, "titulo", album.title());
        QVERIFY(tarjeta);
        QVERIFY(pruebas::traerALaVista(tarjeta, ventana));
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(tarjeta));
        QQuickItem *play = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((play = porNombre(r.raiz(), u"botonPlayColeccion"_s)) != nullptr, 10000);
        QQuickItem *lista = nullptr;
        QTRY_VERIFY((lista = porNombre(r.raiz(), u"listaColeccion"_s)) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(lista->property("count").toInt() > 1, 10000);
        // The page has finished coming in.
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
        // Its picture: the header tinted by the album's colour over the dark
        // page, and the accent-red play button.
        {
            const QImage img = pruebas::capturar(ventana, u"coleccion-album"_s);
            const int rojo = pruebas::contarCercanos(img, QColor(0xFFFF3D5A), 12, 2);
            QVERIFY2(rojo > 100, qPrintable(QString::number(rojo)));
            // The header's top differs from the plain page below the rows.
            const QColor cabecera =
                img.pixelColor(img.width() * 3 / 4, int(60 * ventana->devicePixelRatio()));
            QVERIFY2(pruebas::distancia(cabecera, QColor(0xFF07080D)) > 6, qPrintable(cabecera.name()));
        }
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(play));
        const QString origenAlbum = u"Álbum «"_s + album.title() + u"»"_s;
        QTRY_COMPARE_WITH_TIMEOUT(h.property("origen").toString(), origenAlbum, 10000);
        const qsizetype enCola = h.cola().size();
        QVERIFY(enCola > 1);

        // Right-clicking a row opens the song menu at the pointer; one of
        // its entries queues the song at the end.
        QQuickItem *fila = nullptr;
        QTRY_VERIFY((fila = filaDe(lista, h.cola().at(1))) != nullptr);
        QTest::mouseClick(ventana, Qt::RightButton, {}, centro(fila));
        QQuickItem *entrada = nullptr;
        QTRY_VERIFY(
            (entrada = conPropiedad(ventana->contentItem(), "text", u"Añadir a la cola"_s)) != nullptr);
        QVERIFY(pruebas::esperarAbierto(entrada));
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(entrada));
        QTRY_COMPARE(h.cola().size(), enCola + 1);
        QCOMPARE(h.cola().last().id(), h.cola().at(1).id());
        // That menu has gone before the next is asked for: while it fades
        // out its entries are still found, and a click on them does nothing.
        QTRY_VERIFY(!conPropiedad(ventana->contentItem(), "text", u"Añadir a la cola"_s));

        // The menu's download entry downloads the song and its row shows it.
        const Song aBajar = h.cola().at(2);
        QTRY_VERIFY((fila = filaDe(lista, aBajar)) != nullptr);
        QVERIFY(!fila->property("descargada").toBool());
        QTest::mouseClick(ventana, Qt::RightButton, {}, centro(fila));
        QTRY_VERIFY((entrada = conPropiedad(
                         ventana->contentItem(), "text", u"Descargar para escuchar sin conexión"_s))
            != nullptr);
        QVERIFY(pruebas::esperarAbierto(entrada));
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(entrada));
        // Started by the click, then done (the service makes the audio first).
        QTRY_VERIFY2_WITH_TIMEOUT(
            Downloads::i().bajando(aBajar.id()) || Downloads::i().descargada(aBajar.id()),
            "the menu entry started no download", 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Downloads::i().descargada(aBajar.id()), 60000);
        QTRY_VERIFY(fila->property("descargada").toBool());

        // Signed out, a row's heart asks for an account first. The song is
        // one of the album's that the demo account has not marked yet.
        QVERIFY(!Session::i().user());
        QSet<qint64> yaFavoritas;
        const QJsonArray favoritas =
            _demo->obtener(u"/api/v1/me/favorites"_s, _demo->iniciarSesion())[u"songs"_s].toArray();
        QVERIFY(!favoritas.isEmpty());
        for (const auto &f : favoritas)
            yaFavoritas.insert(f[u"id"_s].toInteger());
        std::optional<Song> aMarcar;
        for (qsizetype k = 0; k < enCola && !aMarcar; ++k) {
            if (!yaFavoritas.contains(h.cola().at(k).id()))
                aMarcar = h.cola().at(k);
        }
        QVERIFY(aMarcar);
        QTRY_VERIFY((fila = filaDe(lista, *aMarcar)) != nullptr);
        QVERIFY(pruebas::traerALaVista(fila, ventana));
        QQuickItem *corazon = conPropiedad(fila, "sugerencia", u"Añadir a favoritas"_s);
        QVERIFY(corazon);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(corazon));
        QQuickItem *boton = nullptr;
        QTRY_VERIFY((boton = porNombre(ventana->contentItem(), u"botonIniciarSesion"_s)) != nullptr);
        QTRY_VERIFY(boton->opacity() == 1.0);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(boton));

        // The login screen, typed into like a user does.
        QQuickItem *raiz = AppNav::i().raiz();
        QTRY_COMPARE(AppNav::profundidad(raiz), 2);
        QTRY_VERIFY(!raiz->property("busy").toBool());
        QQuickItem *correo = porNombre(raiz, u"campoCorreo"_s);
        QQuickItem *clave = porNombre(raiz, u"campoContrasena"_s);
        QVERIFY(correo && clave);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(correo));
        QTRY_VERIFY(correo->hasActiveFocus());
        pruebas::teclear(ventana, "demo@brisalumen.test");
        QCOMPARE(correo->property("text").toString(), u"demo@brisalumen.test"_s);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(clave));
        QTRY_VERIFY(clave->hasActiveFocus());
        pruebas::teclear(ventana, "brisalumen");
        QTest::keyClick(ventana, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(Session::i().user().has_value(), 10000);
        QCOMPARE(Session::i().user()->username(), u"demo"_s);
        QTRY_COMPARE(AppNav::profundidad(raiz), 1);
        // The root stack takes no clicks until the login page has faded out.
        QTRY_VERIFY(!raiz->property("busy").toBool());

        // The gate lets the heart through: the song is a favourite, here
        // and on the service.
        QTRY_VERIFY_WITH_TIMEOUT(Session::i().esFavorita(aMarcar->id()), 10000);
        QTRY_VERIFY((fila = filaDe(lista, *aMarcar)) != nullptr);
        QTRY_VERIFY(conPropiedad(fila, "sugerencia", u"Quitar de favoritas"_s));
        QTRY_VERIFY_WITH_TIMEOUT(_demo->obtener(u"/api/v1/me/favorites"_s, _demo->iniciarSesion())[u"songs"_s]
                                     .toArray()
                                     .first()[u"id"_s]
                                     .toInteger()
                == aMarcar->id(),
            10000);

        // "Tus favoritas" in the side bar lists it.
        QQuickItem *lateral = r.buscar(u"barraLateral"_s);
        QVERIFY(lateral);
        // Signed in, the bar lists the profile first (the entries below it
        // move down once it shows).
        QTRY_VERIFY_WITH_TIMEOUT(conPropiedad(lateral, "subtitulo", u"Tu perfil"_s), 10000);
        QQuickItem *entradaFavoritas = nullptr;
        for (QQuickItem *i : RaizPrueba::descendientes(lateral)) {
            if (i->isVisible() && i->property("titulo") == u"Tus favoritas"_s
                && i->property("subtitulo").isValid())
                entradaFavoritas = i;
        }
        QVERIFY(entradaFavoritas);
        QVERIFY(pruebas::traerALaVista(entradaFavoritas, ventana));
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(entradaFavoritas));
        QQuickItem *pantalla = nullptr;
        QTRY_VERIFY((pantalla = porNombre(r.raiz(), u"pantallaFavoritas"_s)) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(filaDe(pantalla, *aMarcar) != nullptr, 10000);
        // The heart a row of `en` shows for the song.
        const auto corazonDe = [&](QQuickItem *en) -> QString {
            QQuickItem *f = filaDe(en, *aMarcar);
            QQuickItem *c = f ? conPropiedad(f, "objectName", u"corazon"_s) : nullptr;
            return c ? c->property("sugerencia").toString() : QString();
        };
        QTRY_COMPARE(corazonDe(pantalla), u"Quitar de favoritas"_s);

        // Back on the album, the heart empties on sign-out and fills again
        // on sign-in, the song being one of the account's favourites.
        AppNav::desapilar(AppNav::i().actual());
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
        pruebas::esperar(Session::i().logout());
        QTRY_COMPARE(corazonDe(lista), u"Añadir a favoritas"_s);
        pruebas::esperar(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
        QTRY_VERIFY_WITH_TIMEOUT(Session::i().esFavorita(aMarcar->id()), 10000);
        QTRY_COMPARE(corazonDe(lista), u"Quitar de favoritas"_s);
    }
};

QTEST_MAIN(PruebaEscucha)
#include "prueba_escucha.moc"
