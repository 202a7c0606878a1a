#include "api/api.h"
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/explorar_playlists/explorador_playlists.h"
#include "ui/screens/rankings/estado_rankings.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <set>

using namespace Qt::StringLiterals;
using pruebas::conPropiedad;
using pruebas::porNombre;
using pruebas::RaizPrueba;

// The "Rankings" tab and the playlist explorer, used as a listener does
// against the demo service (with 100 public playlists, four pages).
class PruebaRankingsVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    // One window for the suite: a request may settle after its case, and a
    // QmlTask settling once its engine is gone crashes (QCoro 0.8).
    std::unique_ptr<RaizPrueba> _raiz;

    QQuickWindow *ventana() { return &_raiz->vista(); }

    bool pulsar(QQuickItem *i) { return pruebas::pulsarALaVista(i, ventana()); }

    // The visible item whose property has the value, once there is one.
    QQuickItem *esperar(const char *propiedad, const QVariant &valor, int ms = 10000)
    {
        return pruebas::esperarConPropiedad(ventana()->contentItem(), propiedad, valor, ms);
    }

    QQuickItem *chip(const QString &texto)
    {
        QQuickItem *pantalla = porNombre(ventana()->contentItem(), u"pantallaRankings"_s);
        return pantalla ? conPropiedad(pantalla, "text", texto) : nullptr;
    }

    // The rows of the chart the list has laid out, from the first place to
    // the first one not built yet. Asked of the list itself: its children
    // also hold rows still being made beyond its edge (visible, their place
    // not yet bound) and rows it let go of.
    QList<QQuickItem *> filas()
    {
        QList<QQuickItem *> l;
        QQuickItem *lista = porNombre(ventana()->contentItem(), u"listaRanking"_s);
        if (!lista)
            return l;
        const int n = lista->property("count").toInt();
        for (int k = 0; k < n; ++k) {
            QQuickItem *fila = nullptr;
            QMetaObject::invokeMethod(lista, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, fila), Q_ARG(int, k));
            if (!fila)
                break;
            l << fila;
        }
        return l;
    }

    EstadoRankings *estado()
    {
        QQuickItem *pantalla = porNombre(ventana()->contentItem(), u"pantallaRankings"_s);
        return pantalla ? pantalla->findChild<EstadoRankings *>() : nullptr;
    }

    // Scrolls the grid to its end, as the wheel would.
    static void alFinal(QQuickItem *rejilla)
    {
        const qreal fin = rejilla->property("originY").toReal() + rejilla->property("contentHeight").toReal()
            - rejilla->height();
        rejilla->setProperty("contentY", std::max<qreal>(0, fin));
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>(
            1, 300, QString(), QStringList {u"--playlists"_s, u"100"_s});
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        pruebas::esperar(Portada::i().cargar());
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
    }

    void cleanup() { QVERIFY(_demo->restablecer()); }
    void cleanupTestCase() { _raiz.reset(); }

    // The tab opens on "Esta semana" for all types; another chart, then a
    // type chosen twice (two requests, the chip stays chosen), then "Todo".
    void graficasYTipos()
    {
        AppNav::i().cambiarPestana(3);
        QTRY_VERIFY_WITH_TIMEOUT(estado() && estado()->hayRespuesta(), 10000);
        QTRY_VERIFY(!filas().isEmpty());
        QVERIFY(filas().first()->property("info").toString().endsWith(u" esta semana"_s));

        // The chart chips: checkable for a screen reader, the chosen one checked.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(chip(u"Mejor valoradas"_s));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), u"Mejor valoradas"_s);
        QVERIFY(!a->state().checked);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE_WITH_TIMEOUT(estado()->graficaMostrada(), u"rating"_s, 10000);
        QVERIFY(a->state().checked);
        QTRY_VERIFY(!filas().isEmpty() && filas().first()->property("info").toString().startsWith(u"★ "_s));
        const double nota = estado()->canciones().first().score().value_or(-1);
        pruebas::capturar(ventana(), u"rankings"_s);
        QCOMPARE(filas().first()->property("info").toString(), u"★ "_s + QString::number(nota, 'f', 1));

        QSignalSpy respuestas(estado(), &EstadoRankings::cancionesChanged);
        const int pedidas = _demo->peticiones(u"/api/v1/rankings"_s);
        QVERIFY(pulsar(chip(u"Ending"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(respuestas.size(), 1, 10000);
        QVERIFY(pulsar(chip(u"Ending"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(respuestas.size(), 2, 10000);
        QCOMPARE(estado()->tipo(), u"ending"_s);
        QCOMPARE(_demo->peticiones(u"/api/v1/rankings"_s), pedidas + 2);
        QVERIFY(chip(u"Ending"_s)->property("checked").toBool());
        QVERIFY(!chip(u"Todo"_s)->property("checked").toBool());
        for (const Song &s : estado()->canciones())
            QCOMPARE(s.type(), u"ending"_s);

        QVERIFY(pulsar(chip(u"Todo"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(respuestas.size(), 3, 10000);
        QCOMPARE(estado()->tipo(), QString());
    }

    // A row played from "Más escuchadas": the whole chart from that row,
    // with the chart's label. The first three places are large and coloured.
    void reproducirDesdeLaGrafica()
    {
        AppNav::i().cambiarPestana(3);
        QTRY_VERIFY(chip(u"Más escuchadas"_s));
        QVERIFY(pulsar(chip(u"Más escuchadas"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(estado()->graficaMostrada(), u"plays"_s, 10000);
        QTRY_VERIFY(filas().size() >= 4);
        const QList<QQuickItem *> f = filas();
        QVERIFY(f.at(0)->property("info").toString().endsWith(u" escuchas"_s));
        QQuickItem *puesto1 = porNombre(f.at(0), u"puesto"_s);
        QQuickItem *puesto4 = porNombre(f.at(3), u"puesto"_s);
        QCOMPARE(puesto1->property("font").value<QFont>().pixelSize(), 22);
        QCOMPARE(puesto4->property("font").value<QFont>().pixelSize(), 16);
        QCOMPARE(puesto1->property("color").value<QColor>(), QColor(u"#F5B83D"_s));
        QCOMPARE(puesto4->property("color").value<QColor>(), QColor(u"#8E97AA"_s));
        QAccessibleInterface *fila = nullptr;
        for (QQuickItem *i : RaizPrueba::descendientes(f.at(2))) {
            if (i->property("conPortada").isValid()) {
                fila = QAccessible::queryAccessibleInterface(i);
                break;
            }
        }
        QVERIFY(fila);
        QVERIFY2(
            fila->text(QAccessible::Name).startsWith(u"3. "_s), qPrintable(fila->text(QAccessible::Name)));

        QVERIFY(pulsar(f.at(2)));
        MusicHandler &h = MusicHandler::i();
        QTRY_COMPARE_WITH_TIMEOUT(h.property("origen").toString(), u"Ranking · Más escuchadas"_s, 8000);
        QCOMPARE(h.indice(), 2);
        QCOMPARE(h.cola(), estado()->canciones());
    }

    // A failed chart shows the error view; its retry brings the chart back.
    void falloYReintento()
    {
        AppNav::i().cambiarPestana(3);
        QTRY_VERIFY(chip(u"Más favoritas"_s));
        QVERIFY(_demo->fallar({{u"estado"_s, 500}, {u"ruta"_s, u"/api/v1/rankings"_s}, {u"veces"_s, 1}}));
        QVERIFY(pulsar(chip(u"Más favoritas"_s)));
        QQuickItem *reintentar = esperar("text", u"Reintentar"_s);
        QVERIFY(reintentar);
        QVERIFY(!porNombre(ventana()->contentItem(), u"listaRanking"_s));
        QVERIFY(pulsar(reintentar));
        QTRY_COMPARE_WITH_TIMEOUT(estado()->graficaMostrada(), u"favorites"_s, 10000);
        QTRY_VERIFY(porNombre(ventana()->contentItem(), u"listaRanking"_s));
        QVERIFY(filas().first()->property("info").toString().endsWith(u" ♥"_s));
    }

    // From the home's "Playlists" chip: page after page while scrolling,
    // one page failing once on its way (the loaded ones stay, the cell's
    // retry asks again), the end detected, then the other order from its
    // first page, and a card opening its playlist.
    void explorarPaginaAPagina()
    {
        AppNav::i().cambiarPestana(0);
        QQuickItem *pila = AppNav::i().actual();
        QVERIFY(pila);
        AppNav::desapilarHastaRaiz(pila);
        QTRY_VERIFY(!pila->property("busy").toBool());
        QCOMPARE(_demo->peticiones(u"/api/v1/playlists"_s), 0);
        QVERIFY(pulsar(esperar("objectName", u"chipPlaylists"_s)));
        QQuickItem *pantalla = esperar("objectName", u"pantallaExplorarPlaylists"_s);
        QVERIFY(pantalla);
        auto *e = pantalla->findChild<ExploradorPlaylists *>();
        QVERIFY(e);
        QTRY_COMPARE_WITH_TIMEOUT(e->paginas(), 1, 10000);
        QQuickItem *rejilla = porNombre(pantalla, u"rejillaPlaylists"_s);
        QVERIFY(rejilla);
        QCOMPARE(e->modelo()->rowCount(), 31); // 30 and the progress cell
        QTRY_VERIFY(!pila->property("busy").toBool());
        pruebas::capturar(ventana(), u"explorar"_s);
        QVERIFY(!e->fin());

        // Page 2 fails once: the first 30 stay, the cell offers a retry.
        QVERIFY(_demo->fallar({{u"estado"_s, 503}, {u"ruta"_s, u"/api/v1/playlists"_s}, {u"veces"_s, 1}}));
        QTRY_VERIFY(!pila->property("busy").toBool());
        alFinal(rejilla);
        QTRY_VERIFY_WITH_TIMEOUT(!e->error().isEmpty(), 10000);
        QCOMPARE(e->paginas(), 1);
        QCOMPARE(e->modelo()->playlists().size(), 30);
        QQuickItem *reintentar = nullptr;
        QTRY_VERIFY((reintentar = porNombre(rejilla, u"reintentarCelda"_s)) != nullptr);
        pruebas::capturar(ventana(), u"explorar-fallo"_s);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(reintentar);
        QVERIFY(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE_WITH_TIMEOUT(e->paginas(), 2, 10000);
        QVERIFY(e->error().isEmpty());

        // On to the end: 100 playlists are 30 + 30 + 30 + 10.
        for (int pagina = 3; pagina <= 4; ++pagina) {
            alFinal(rejilla);
            QTRY_COMPARE_WITH_TIMEOUT(e->paginas(), pagina, 10000);
        }
        QVERIFY(e->fin());
        QCOMPARE(e->modelo()->rowCount(), 100); // no progress cell after the end
        std::set<qint64> ids;
        for (const Playlist &p : e->modelo()->playlists())
            ids.insert(p.id());
        QCOMPARE(ids.size(), std::size_t(100));
        alFinal(rejilla);
        QVERIFY(!e->cargando());
        QCOMPARE(e->paginas(), 4);
        // Each page asked for once, page 2 once more after its failure.
        QCOMPARE(_demo->peticiones(u"/api/v1/playlists"_s), 5);

        // "Más nuevas": the newest first, from page one.
        QVERIFY(pulsar(conPropiedad(pantalla, "text", u"Más nuevas"_s)));
        QCOMPARE(e->orden(), u"recent"_s);
        QTRY_COMPARE_WITH_TIMEOUT(e->paginas(), 1, 10000);
        QCOMPARE(e->modelo()->playlists().size(), 30);
        const QJsonArray nuevas = _demo->obtener(u"/api/v1/playlists?order=recent&page=1&limit=30"_s)
                                      .value(u"playlists"_s)
                                      .toArray();
        QCOMPARE(e->modelo()->playlists().first().id(), nuevas.first().toObject().value(u"id"_s).toInteger());

        const Playlist primera = e->modelo()->playlists().first();
        QQuickItem *tarjeta = nullptr;
        QTRY_VERIFY((tarjeta = conPropiedad(rejilla, "titulo", primera.title())) != nullptr);
        QVERIFY(pulsar(tarjeta));
        QQuickItem *abierta = esperar("objectName", u"pantallaPlaylist"_s);
        QVERIFY(abierta);
        QCOMPARE(abierta->property("idPlaylist").toLongLong(), primera.id());
    }
};

QTEST_MAIN(PruebaRankingsVistas)
#include "prueba_rankings_vistas.moc"
