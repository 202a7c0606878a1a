#include "api.h"
#include "app_nav.h"
#include "downloads.h"
#include "music_handler.h"
#include "portada.h"
#include "preferencias.h"
#include "preparacion_intro.h"
#include "raiz_prueba.h"
#include "reproductor_mpv.h"
#include "servicio_demo.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using pruebas::RaizPrueba;

namespace {

// The first visible descendant of `desde` whose property has the value.
QQuickItem *conPropiedad(QQuickItem *desde, const char *propiedad, const QVariant &valor)
{
    for (QQuickItem *i : RaizPrueba::descendientes(desde)) {
        if (i->isVisible() && i->property(propiedad) == valor)
            return i;
    }
    return nullptr;
}

// The song row (not its list wrapper) that shows `cancion`.
QQuickItem *filaDe(QQuickItem *lista, const Song &cancion)
{
    for (QQuickItem *i : RaizPrueba::descendientes(lista)) {
        if (i->isVisible() && i->property("descargada").isValid()
            && i->property("cancion") == QVariant::fromValue(cancion))
            return i;
    }
    return nullptr;
}

QQuickItem *porNombre(QQuickItem *desde, const QString &nombre)
{
    for (QQuickItem *i : RaizPrueba::descendientes(desde)) {
        if (i->isVisible() && i->objectName() == nombre)
            return i;
    }
    return nullptr;
}

QPoint centro(QQuickItem *i)
{
    return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
}

// Scrolls the nearest flickable above `i` until `i` lies inside the window.
void traerALaVista(QQuickItem *i, QQuickWindow *ventana)
{
    for (QQuickItem *p = i->parentItem(); p; p = p->parentItem()) {
        if (p->inherits("QQuickFlickable") && p->property("flickableDirection").toInt() != 1 /* horizontal */) {
            const QPointF enP = i->mapToItem(p, QPointF(0, 0));
            const qreal y = p->property("contentY").toReal() + enP.y() - p->height() / 3;
            p->setProperty("contentY", std::max<qreal>(0, y));
            break;
        }
    }
    QTRY_VERIFY(centro(i).y() > 0 && centro(i).y() < ventana->height());
}

} // namespace

// The first listening path through the real views, the real handler (with
// mpv's null output) and the demo service: home strip, player bar, Space,
// an album, the song menu, a download.
class PruebaEscucha : public QObject
{
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<Downloads> _descargas;
    std::unique_ptr<MusicHandler> _handler;

private Q_SLOTS:
    void initTestCase()
    {
        PreparacionIntro::setTiemposPorDefecto({std::chrono::milliseconds(0), std::chrono::milliseconds(12000)});
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        Api::i().ponerOrigen(_demo->origen());
        QCoro::waitFor(Preferencias::i().cargar());
        _descargas = std::make_unique<Downloads>(nullptr);
        QCoro::waitFor(_descargas->cargar());
        _handler = std::make_unique<MusicHandler>(
            *_descargas, std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones{u"null"_s}));
        QCoro::waitFor(Portada::i().cargar());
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

        // A card of the first song strip plays that strip from the card.
        const HomeData feed = *Portada::i().datos();
        QVERIFY(!feed.sections().isEmpty());
        const HomeSection seccion = feed.sections().first();
        const Song primera = seccion.songs().at(1);
        QQuickItem *tarjeta = nullptr;
        QTRY_VERIFY((tarjeta = conPropiedad(r.raiz(), "titulo", primera.title())) != nullptr);
        traerALaVista(tarjeta, ventana);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(tarjeta));
        QTRY_VERIFY_WITH_TIMEOUT(h.actual().has_value() && h.actual()->id() == primera.id(), 10000);
        QCOMPARE(h.property("origen").toString(), seccion.title());
        QCOMPARE(h.indice(), 1);

        // The player bar follows.
        QQuickItem *titulo = nullptr;
        QTRY_VERIFY((titulo = porNombre(r.raiz(), u"tituloBarra"_s)) != nullptr);
        QTRY_COMPARE(titulo->property("text").toString(), primera.title());

        // Space pauses and resumes.
        QTRY_VERIFY_WITH_TIMEOUT(h.sonando(), 10000);
        QTest::keyClick(ventana, Qt::Key_Space);
        QTRY_VERIFY(!h.sonando());
        QTest::keyClick(ventana, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(h.sonando(), 10000);

        // An album card opens the album; its play button plays it.
        QVERIFY(!feed.albums().isEmpty());
        const Album album = feed.albums().first();
        tarjeta = conPropiedad(r.raiz(), "titulo", album.title());
        QVERIFY(tarjeta);
        traerALaVista(tarjeta, ventana);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(tarjeta));
        QQuickItem *play = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((play = porNombre(r.raiz(), u"botonPlayColeccion"_s)) != nullptr, 10000);
        QQuickItem *lista = nullptr;
        QTRY_VERIFY((lista = porNombre(r.raiz(), u"listaColeccion"_s)) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(lista->property("count").toInt() > 1, 10000);
        // The page has finished coming in.
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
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
        QTRY_VERIFY((entrada = conPropiedad(ventana->contentItem(), "text", u"Añadir a la cola"_s)) != nullptr);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(entrada));
        QTRY_COMPARE(h.cola().size(), enCola + 1);
        QCOMPARE(h.cola().last().id(), h.cola().at(1).id());

        // The menu's download entry downloads the song and its row shows it.
        const Song aBajar = h.cola().at(2);
        QTRY_VERIFY((fila = filaDe(lista, aBajar)) != nullptr);
        QVERIFY(!fila->property("descargada").toBool());
        QTest::mouseClick(ventana, Qt::RightButton, {}, centro(fila));
        QTRY_VERIFY((entrada = conPropiedad(ventana->contentItem(), "text", u"Descargar para escuchar sin conexión"_s))
            != nullptr);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(entrada));
        QTRY_VERIFY_WITH_TIMEOUT(Downloads::i().descargada(aBajar.id()), 20000);
        QTRY_VERIFY(fila->property("descargada").toBool());
    }
};

QTEST_MAIN(PruebaEscucha)
#include "prueba_escucha.moc"
