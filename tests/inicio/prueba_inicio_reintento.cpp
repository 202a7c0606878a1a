/*
 * Opens the home screen on a failed feed, brings it back first by the retry button and then by a
 * pull, and compares what is on screen with what the feed should yield. The load must fail before
 * the window is built, or there would be no retry button to click. comoAlEmpezar() takes the
 * expected mixes and song count from the shared Portada, finds the shown ones by walking the item
 * tree, and runs after both recoveries.
 */
#include "api/portada_inicio.h"
#include "esperar.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/inicio/mixes.h"
#include "vistas_prueba.h"

#include <QDate>
#include <QJSValue>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::RaizPrueba;

// A home whose feed failed at start: after "Reintentar", and after a pull
// to refresh, it shows what a home loaded at start shows.
class PruebaInicioReintento : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;

    QQuickItem *contenido() { return _raiz->vista().contentItem(); }

    // The titles of the mix cards, in strip order.
    QStringList mixesMostrados()
    {
        QQuickItem *tira = pruebas::porNombre(contenido(), u"mixesInicio"_s);
        if (!tira)
            return {u"<no strip>"_s};
        QList<QQuickItem *> tarjetas;
        for (QQuickItem *i : RaizPrueba::descendientes(tira)) {
            // A card is known by having both properties; isValid() is false for a property the
            // item lacks.
            if (i->property("alReproducir").isValid() && i->property("titulo").isValid())
                tarjetas << i;
        }
        // The item tree need not follow the strip from left to right, so x decides the order.
        std::sort(
            tarjetas.begin(), tarjetas.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        QStringList r;
        for (QQuickItem *t : tarjetas)
            r << t->property("titulo").toString();
        return r;
    }

    // What a home loaded at start shows for the present feed.
    static QStringList mixesEsperados()
    {
        QStringList r;
        for (const auto &m :
            bl::inicio::construirMixes(*Portada::i().datos(), true, QDate::currentDate().day()))
            r << m.titulo;
        return r;
    }

    // The quick-access tiles that play a recent song.
    int recientesMostradas()
    {
        int n = 0;
        for (QQuickItem *i : RaizPrueba::descendientes(contenido())) {
            QVariant m = i->property("modelData");
            // QML may hand modelData over wrapped in a QJSValue, so it is unwrapped before
            // toMap(). Items without the property give an empty map and are not counted.
            if (m.metaType() == QMetaType::fromType<QJSValue>())
                m = m.value<QJSValue>().toVariant();
            if (i->isVisible() && m.toMap().value(u"tipo"_s).toString() == u"cancion"_s)
                ++n;
        }
        return n;
    }

    void comoAlEmpezar()
    {
        QVERIFY(Portada::i().datos().has_value());
        const QStringList esperados = mixesEsperados();
        // Descubrimiento depends on the feed's forYou songs, so this keeps the comparison from
        // passing on a list that lacks them.
        QVERIFY(esperados.contains(u"Descubrimiento"_s));
        QTRY_COMPARE(mixesMostrados(), esperados);
        const int recientes =
            int(std::min<qsizetype>(4, bl::inicio::recientes(*Portada::i().datos()).size()));
        // With no recent songs expected, an empty grid would pass the comparison below.
        QVERIFY(recientes > 0);
        QTRY_COMPARE(recientesMostradas(), recientes);
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        // The start's load fails: the home opens on its error view.
        QVERIFY(_demo->fallar({{u"estado"_s, 500}, {u"ruta"_s, u"/api/v1/home"_s}}));
        pruebas::esperar(Portada::i().cargar());
        QVERIFY(!Portada::i().datos().has_value());
        _raiz = std::make_unique<RaizPrueba>(QSize {1400, 900});
        QVERIFY(_raiz->esperarShell());
    }

    void cleanupTestCase() { _raiz.reset(); }

    void reintentarYRefrescar()
    {
        QQuickItem *reintentar = nullptr;
        QTRY_VERIFY((reintentar = pruebas::conPropiedad(contenido(), "text", u"Reintentar"_s)) != nullptr);
        // The service must answer again before the click, or the retry would fail as the start
        // did.
        QVERIFY(_demo->restablecer());
        QTest::mouseClick(&_raiz->vista(), Qt::LeftButton, {}, pruebas::centro(reintentar));
        QTRY_VERIFY_WITH_TIMEOUT(Portada::i().datos().has_value(), 8000);
        comoAlEmpezar();

        // Pulled down from the top, the feed loads again and still shows it all.
        QQuickItem *feed = pruebas::porNombre(contenido(), u"feedInicio"_s);
        QVERIFY(feed);
        QQuickItem *inicio = pruebas::porNombre(contenido(), u"pantallaInicio"_s);
        QVERIFY(inicio);
        // A third of the height above the centre is a sixth below the top: in a feed 600 high the
        // drag starts at 100 and ends at 360.
        const QPoint arriba = pruebas::centro(feed) - QPoint(0, int(feed->height() / 3));
        pruebas::arrastrar(&_raiz->vista(), arriba, arriba + QPoint(0, 260));
        // The flag has to be seen going up first: the wait for it to drop would pass at once if
        // the refresh had not begun.
        QTRY_VERIFY(inicio->property("refrescando").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!inicio->property("refrescando").toBool(), 8000);
        comoAlEmpezar();
    }
};

QTEST_MAIN(PruebaInicioReintento)
#include "prueba_inicio_reintento.moc"
