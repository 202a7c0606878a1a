// The queue panel in the real window against the demo service: its
// headings and counts, a row dragged by its handle, a row swiped away, a
// tap that plays, the keyboard's moves, the options menu and the queue
// saved as a playlist while signed in, with songs the service refuses.
#include "api/api.h"
#include "audio/handler/music_handler.h"
#include "captura.h"
#include "datos_prueba.h"
#include "esperar.h"
#include "models/formato.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/nav/app_nav.h"
#include "ui/shell/estado_shell.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using pruebas::centro;
using pruebas::porNombre;
using pruebas::RaizPrueba;

namespace {

// A song the service does not know: adding it to a playlist is refused.
Song desconocida(qint64 id)
{
    return Song::fromJson(nlohmann::json {{"id", id}, {"title", "Perdida " + std::to_string(id)},
        {"url", "http://127.0.0.1:9/nada.mp3"}, {"duration", 60}});
}

} // namespace

class PruebaColaVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    std::unique_ptr<RaizPrueba> _raiz;
    QQuickItem *_shell = nullptr;
    QString _token;
    QList<Song> _catalogo;
    QStringList _avisos;

    QQuickWindow *ventana() { return &_raiz->vista(); }
    MusicHandler &h() { return MusicHandler::i(); }

    void sonar(QList<Song> canciones, int inicio = 0)
    {
        pruebas::esperar(h().reproducirLista(std::move(canciones), u"Prueba de cola"_s, inicio));
        QTRY_VERIFY(h().sonando());
    }

    // The shell's side panel showing the queue, once its rows have settled.
    QQuickItem *panel()
    {
        _shell->property("estado").value<QObject *>()->setProperty("panel", u"cola"_s);
        QQuickItem *p = nullptr;
        const bool listo = QTest::qWaitFor(
            [&] {
                QQuickItem *lateral = porNombre(_shell, u"panelLateral"_s);
                return lateral && (p = porNombre(lateral, u"panelCola"_s)) && lateral->width() >= 300;
            },
            8000);
        return listo ? p : nullptr;
    }

    QQuickItem *lista(QQuickItem *p) { return p->findChild<QQuickItem *>(u"listaCola"_s); }

    // Clicks the panel's options button once no menu is on screen: a menu
    // still fading out would take the click, and its entries, still shown,
    // would be found instead of the new menu's.
    bool abrirOpciones(QQuickItem *p)
    {
        QQuickItem *boton = porNombre(p, u"opcionesCola"_s);
        if (!boton || !pruebas::esperarEmergente(boton))
            return false;
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(boton));
        return true;
    }

    // The row of queue position `pos`, once the list has laid it out.
    QQuickItem *fila(QQuickItem *p, int pos)
    {
        const Song c = h().cola().at(pos);
        const QString clave = u"cola-%1-%2"_s.arg(c.id()).arg(pos);
        QQuickItem *f = nullptr;
        if (!QTest::qWaitFor([&] { return (f = porNombre(lista(p), clave)) && f->isVisible(); }, 5000))
            return nullptr;
        (void)QTest::qWaitFor([&] { return !lista(p)->property("moving").toBool(); }, 3000);
        cuadro();
        // Found again: the list may have built its rows anew meanwhile.
        return porNombre(lista(p), clave);
    }

    // One more frame drawn: the list has laid its rows out where they are
    // drawn (a row found before its list's polish has an old position).
    void cuadro()
    {
        QSignalSpy dibujado(ventana(), &QQuickWindow::frameSwapped);
        ventana()->update();
        QTRY_VERIFY_WITH_TIMEOUT(!dibujado.isEmpty(), 5000);
    }

    QString texto(QQuickItem *p, const QString &nombre)
    {
        QQuickItem *t = porNombre(p, nombre);
        return t && t->isVisible() ? t->property("text").toString() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        const QString fallo = RaizPrueba::prepararConCuentaDemo(_demo->origen());
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        _token = _demo->iniciarSesion();
        EstadoShell::usarHandler(&MusicHandler::i());
        _catalogo = pruebas::esperar(Api::i().canciones(20, {})).songs;
        QVERIFY(_catalogo.size() >= 12);
        _raiz = std::make_unique<RaizPrueba>(QSize {1280, 820});
        _shell = _raiz->esperarShell();
        QVERIFY(_shell);
        Avisos::i().setDuracion(60000);
        connect(&Avisos::i(), &Avisos::changed, this, [this] {
            const QString t = Avisos::i().texto();
            if (!t.isEmpty() && (_avisos.isEmpty() || _avisos.last() != t))
                _avisos << t;
        });
    }

    void cleanupTestCase() { _raiz.reset(); }

    void init()
    {
        // The last test's menu may still be fading out; its entries would be
        // found in place of the next menu's.
        QTRY_VERIFY_WITH_TIMEOUT(!pruebas::hayEmergente(ventana()), 10000);
        _avisos.clear();
        pruebas::esperar(h().cambiarAutoplay(true));
    }

    // Before anything plays: only the empty queue's text.
    void vacia()
    {
        QVERIFY(!h().actual());
        QQuickItem *p = panel();
        QVERIFY(p);
        QTRY_COMPARE(texto(p, u"colaVacia"_s), u"La cola está vacía."_s);
        QVERIFY(!lista(p)->isVisible());
    }

    void encabezadosYCuentas_data()
    {
        QTest::addColumn<int>("canciones");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<bool>("autoplay");
        QTest::addColumn<QString>("encabezado");
        QTest::addColumn<bool>("conCuenta");
        QTest::addColumn<bool>("lineaAutoplay");
        QTest::newRow("varias después")
            << 5 << 1 << true << u"A continuación · Prueba de cola"_s << true << false;
        QTest::newRow("una después") << 3 << 1 << true << u"A continuación · Prueba de cola"_s << true
                                     << false;
        QTest::newRow("la última, autoplay")
            << 3 << 2 << true << u"No hay más canciones en la cola"_s << false << true;
        QTest::newRow("la última, sin autoplay")
            << 3 << 2 << false << u"No hay más canciones en la cola"_s << false << false;
    }
    void encabezadosYCuentas()
    {
        QFETCH(int, canciones);
        QFETCH(int, inicio);
        QFETCH(bool, autoplay);
        QFETCH(QString, encabezado);
        QFETCH(bool, conCuenta);
        QFETCH(bool, lineaAutoplay);
        pruebas::esperar(h().cambiarAutoplay(autoplay));
        sonar(_catalogo.mid(0, canciones), inicio);
        QQuickItem *p = panel();
        QVERIFY(p);
        QTRY_COMPARE(texto(p, u"sonandoAhora"_s), u"Sonando ahora"_s);
        QTRY_COMPARE(texto(p, u"encabezadoSiguientes"_s), encabezado);
        const int k = canciones - inicio - 1;
        qint64 segundos = 0;
        for (int j = inicio + 1; j < canciones; ++j)
            segundos += _catalogo.at(j).duration().value_or(0);
        const QString cuenta = conCuenta ? QString::number(k) + (k == 1 ? u" canción"_s : u" canciones"_s)
                + u" · "_s + formatoDuracionLarga(segundos)
                                         : QString();
        QTRY_COMPARE(texto(p, u"cuentaSiguientes"_s), cuenta);
        QTRY_COMPARE(texto(p, u"sigueAutoplay"_s),
            lineaAutoplay ? u"Al acabar seguirán sonando canciones parecidas."_s : QString());
        QTRY_COMPARE(lista(p)->property("count").toInt(), k);
        if (k > 1)
            pruebas::capturar(ventana(), u"cola"_s);
        // The current song's row reads as the playing one.
        QQuickItem *actual = porNombre(p, u"filaActual"_s);
        QVERIFY(actual);
        QCOMPARE(actual->property("cancion").value<Song>().id(), _catalogo.at(inicio).id());
    }

    // The first following song dragged by its handle below the third ends
    // third; the current song stays current and keeps playing.
    void reordenarConElAsa()
    {
        const QList<Song> canciones = _catalogo.mid(0, 6);
        sonar(canciones, 1);
        QQuickItem *p = panel();
        QVERIFY(p);
        QQuickItem *f = fila(p, 2);
        QVERIFY(f);
        QQuickItem *asa = porNombre(f, u"asaCola"_s);
        QVERIFY(asa);
        const QPoint desde = centro(asa);
        const qreal alto = f->height();
        // Into gap 3: the centre past the third row's middle.
        pruebas::arrastrar(ventana(), desde, desde + QPoint(0, int(alto * 2.6)));
        QTRY_COMPARE(pruebas::ids(h().cola()),
            (QList<qint64> {canciones[0].id(), canciones[1].id(), canciones[3].id(), canciones[4].id(),
                canciones[2].id(), canciones[5].id()}));
        QCOMPARE(h().indice(), 1);
        QCOMPARE(h().actual()->id(), canciones[1].id());
        QVERIFY(h().sonando());
        // The moved song's row is found under its new key.
        QVERIFY(fila(p, 4));
        QCOMPARE(fila(p, 4)->property("cancion").value<Song>().id(), canciones[2].id());
    }

    // A row held by its handle at the list's bottom edge scrolls the list
    // by itself, and the row follows: let go there, it lands further down
    // than any row shown when the drag began.
    void arrastrarAlBordeDesplaza()
    {
        const QList<Song> canciones = pruebas::esperar(Api::i().canciones(40, {})).songs;
        QVERIFY(canciones.size() == 40);
        sonar(canciones, 0);
        QQuickItem *p = panel();
        QVERIFY(p);
        QQuickItem *l = lista(p);
        QQuickItem *f = fila(p, 1);
        QVERIFY(l && f);
        QQuickItem *asa = porNombre(f, u"asaCola"_s);
        QVERIFY(asa);
        const qreal alto = f->height();
        const int visibles = int(l->height() / alto);
        const qreal yInicial = l->property("contentY").toReal();
        const QPoint desde = centro(asa);
        const QPoint borde(desde.x(), int(l->mapToScene(QPointF(0, l->height() - 8)).y()));
        QTest::mousePress(ventana(), Qt::LeftButton, {}, desde);
        constexpr int pasos = 12;
        for (int k = 1; k <= pasos; ++k)
            QTest::mouseMove(ventana(), desde + (borde - desde) * k / pasos, 16);
        QTRY_VERIFY_WITH_TIMEOUT(l->property("contentY").toReal() > yInicial + 6 * alto, 10000);
        QTest::mouseRelease(ventana(), Qt::LeftButton, {}, borde, 16);
        qsizetype llegada = -1;
        QTRY_VERIFY((llegada = pruebas::ids(h().cola()).indexOf(canciones[1].id())) > 1 + visibles);
        QCOMPARE(h().indice(), 0);
    }

    // The keyboard moves a row from its handle, and Delete takes it out.
    void teclado()
    {
        const QList<Song> canciones = _catalogo.mid(0, 4);
        sonar(canciones, 0);
        QQuickItem *p = panel();
        QVERIFY(p);
        QQuickItem *asa = porNombre(fila(p, 1), u"asaCola"_s);
        QVERIFY(asa);
        asa->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(asa->hasActiveFocus());
        QTest::keyClick(ventana(), Qt::Key_Down);
        QTRY_COMPARE(pruebas::ids(h().cola()),
            (QList<qint64> {canciones[0].id(), canciones[2].id(), canciones[1].id(), canciones[3].id()}));
        QTest::keyClick(ventana(), Qt::Key_Up);
        QTRY_COMPARE(pruebas::ids(h().cola()), pruebas::ids(canciones));
        // A screen reader's decrease and increase do the same.
        QQuickItem *ultima = porNombre(fila(p, 3), u"asaCola"_s);
        QAccessibleInterface *ia = QAccessible::queryAccessibleInterface(ultima);
        QVERIFY(ia && ia->actionInterface());
        QCOMPARE(ia->text(QAccessible::Name), u"Mover «"_s + canciones[3].title() + u"» en la cola"_s);
        ia->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QTRY_COMPARE(pruebas::ids(h().cola()),
            (QList<qint64> {canciones[0].id(), canciones[1].id(), canciones[3].id(), canciones[2].id()}));
        QQuickItem *tile = porNombre(fila(p, 1), u"filaCancionCola"_s);
        tile->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tile->hasActiveFocus());
        QTest::keyClick(ventana(), Qt::Key_Delete);
        QTRY_COMPARE(pruebas::ids(h().cola()),
            (QList<qint64> {canciones[0].id(), canciones[3].id(), canciones[2].id()}));
        QCOMPARE(h().indice(), 0);
    }

    // A leftward swipe shows the accent behind the row and takes the row
    // out; the current song keeps playing at the same place. A short one
    // puts the row back.
    void barrerQuita()
    {
        const QList<Song> canciones = _catalogo.mid(0, 5);
        sonar(canciones, 1);
        QQuickItem *p = panel();
        QVERIFY(p);
        QQuickItem *f = fila(p, 3);
        QVERIFY(f);
        QQuickItem *tile = porNombre(f, u"filaCancionCola"_s);
        auto *fondo = f->findChild<QQuickItem *>(u"fondoBarrido"_s);
        QVERIFY(tile && fondo);
        QVERIFY(!fondo->isVisible());
        const QPoint desde = tile->mapToScene(QPointF(tile->width() * 0.8, tile->height() / 2)).toPoint();

        // Half way, held: the accent shows.
        QTest::mousePress(ventana(), Qt::LeftButton, {}, desde);
        for (int k = 1; k <= 8; ++k)
            QTest::mouseMove(ventana(), desde - QPoint(k * 6, 0), 16);
        QTRY_VERIFY(fondo->isVisible());
        // Let go after only a little way: the row comes back.
        QTest::mouseRelease(ventana(), Qt::LeftButton, {}, desde - QPoint(48, 0), 400);
        QTRY_VERIFY(!fondo->isVisible());
        QCOMPARE(h().cola().size(), 5);

        pruebas::arrastrar(ventana(), desde, desde - QPoint(int(f->width() * 0.7), 0));
        QTRY_COMPARE(pruebas::ids(h().cola()),
            (QList<qint64> {canciones[0].id(), canciones[1].id(), canciones[2].id(), canciones[4].id()}));
        QCOMPARE(h().indice(), 1);
        QVERIFY(h().sonando());
        // The song that followed took the row's place and key.
        QTRY_COMPARE(fila(p, 3)->property("cancion").value<Song>().id(), canciones[4].id());
    }

    // A tap on a following row plays it at once; the songs between stay
    // in the queue. A tap on the current song pauses it.
    void tocarReproduce()
    {
        const QList<Song> canciones = _catalogo.mid(0, 5);
        sonar(canciones, 0);
        QQuickItem *p = panel();
        QVERIFY(p);
        QQuickItem *f = fila(p, 3);
        QVERIFY(f);
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(porNombre(f, u"filaCancionCola"_s)));
        QTRY_COMPARE(h().indice(), 3);
        QCOMPARE(pruebas::ids(h().cola()), pruebas::ids(canciones));
        QTRY_COMPARE(lista(p)->property("count").toInt(), 1);
        QQuickItem *actual = porNombre(p, u"filaActual"_s);
        QTRY_COMPARE(actual->property("cancion").value<Song>().id(), canciones[3].id());
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(actual));
        QTRY_VERIFY(!h().sonando());
    }

    // The options menu: its entries in order, shuffle and drop what follows.
    void opciones()
    {
        const QList<Song> canciones = _catalogo.mid(0, 6);
        sonar(canciones, 1);
        QQuickItem *p = panel();
        QVERIFY(p);
        QQuickItem *boton = porNombre(p, u"opcionesCola"_s);
        QVERIFY(boton);
        QCOMPARE(boton->property("sugerencia").toString(), u"Opciones de la cola"_s);
        QVERIFY(abrirOpciones(p));
        QQuickItem *quitar = nullptr;
        QTRY_VERIFY((quitar = pruebas::conPropiedad(
                         ventana()->contentItem(), "text", u"Quitar lo que viene después"_s)));
        QQuickItem *mezclar =
            pruebas::conPropiedad(ventana()->contentItem(), "text", u"Mezclar lo que viene"_s);
        QQuickItem *guardar =
            pruebas::conPropiedad(ventana()->contentItem(), "text", u"Guardar como playlist"_s);
        QVERIFY(mezclar && guardar);
        QVERIFY(pruebas::esperarAbierto(quitar));
        QVERIFY(mezclar->mapToScene({}).y() < guardar->mapToScene({}).y());
        QVERIFY(guardar->mapToScene({}).y() < quitar->mapToScene({}).y());
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(quitar));
        QTRY_COMPARE(pruebas::ids(h().cola()), (QList<qint64> {canciones[0].id(), canciones[1].id()}));
        QTRY_COMPARE(texto(p, u"encabezadoSiguientes"_s), u"No hay más canciones en la cola"_s);
    }

    // "Guardar como playlist" while signed in: the whole queue, 12 songs of
    // which the service refuses 2; the notices count what was saved.
    void guardarComoPlaylist()
    {
        QVERIFY(Session::i().user());
        QList<Song> canciones = _catalogo.mid(0, 10);
        canciones.insert(3, desconocida(900001));
        canciones.insert(8, desconocida(900002));
        sonar(canciones, 2);
        QQuickItem *p = panel();
        QVERIFY(p);
        QVERIFY(abrirOpciones(p));
        QQuickItem *guardar = nullptr;
        QTRY_VERIFY(
            (guardar = pruebas::conPropiedad(ventana()->contentItem(), "text", u"Guardar como playlist"_s)));
        QVERIFY(pruebas::esperarAbierto(guardar));
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, centro(guardar));
        QQuickItem *campo = nullptr;
        QTRY_VERIFY((campo = porNombre(ventana()->contentItem(), u"campoNombrePlaylist"_s)) != nullptr);
        QTRY_VERIFY(campo->hasActiveFocus());
        QTest::sendKeyEvent(QTest::KeyAction::Click, ventana(), Qt::Key_unknown, u"Mi cola"_s, {});
        QTest::keyClick(ventana(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(Avisos::i().texto(), u"10 canciones guardadas en «Mi cola»"_s, 15000);
        QVERIFY(_avisos.contains(u"Guardando 12 canciones en «Mi cola»…"_s));
        const auto creada = std::find_if(Session::i().mias().cbegin(), Session::i().mias().cend(),
            [](const Playlist &pl) { return pl.title() == u"Mi cola"; });
        QVERIFY(creada != Session::i().mias().cend());
        QList<qint64> guardadas;
        const QJsonObject o = _demo->obtener(u"/api/v1/playlists/"_s + QString::number(creada->id()), _token);
        for (const auto &v : o.value(u"songs"_s).toArray())
            guardadas << v.toObject().value(u"id"_s).toInteger();
        QCOMPARE(guardadas, pruebas::ids(_catalogo.mid(0, 10)));
    }
};

QTEST_MAIN(PruebaColaVistas)
#include "prueba_cola_vistas.moc"
