#include "api/api.h"
#include "audio/handler/music_handler.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "raiz_prueba.h"
#include "servicio_demo.h"
#include "session/proteccion_token.h"
#include "session/session.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/vistas/avisos.h"
#include "vistas_prueba.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::centro;
using pruebas::conPropiedad;
using pruebas::porNombre;
using pruebas::RaizPrueba;

// The collection screens driven like a user does, signed in as the demo
// account against the demo service: reordering an own playlist by its
// handles, editing it, and the song menu as a bottom sheet when narrow.
class PruebaColeccionVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<pruebas::ServicioDemo> _demo;
    QString _token;
    qint64 _playlist = 0;
    // One window (and QML engine) for the whole suite: a request a screen
    // started may settle after its test, and a QmlTask that settles once its
    // engine is gone crashes (QCoro 0.8); the program itself has one engine.
    std::unique_ptr<RaizPrueba> _raiz;

    // The playlist as the service holds it now.
    QJsonObject enElServicio() { return _demo->obtener(u"/api/v1/playlists/%1"_s.arg(_playlist), _token); }

    // One song of the service's answer as a record.
    static Song cancionDe(const QJsonValue &v)
    {
        return Song::fromJson(nlohmann::json::parse(QJsonDocument(v.toObject()).toJson().toStdString()));
    }

    QList<qint64> idsEnElServicio()
    {
        QList<qint64> ids;
        for (const auto &c : enElServicio()[u"songs"_s].toArray())
            ids << c[u"id"_s].toInteger();
        return ids;
    }

    // Opens the playlist on the current tab and waits until its rows are in.
    QQuickItem *abrirPlaylist(RaizPrueba &r)
    {
        AppNav::i().abrir(
            QJSValue(u"qrc:/Brisalumen/PantallaPlaylist.qml"_s), {{u"idPlaylist"_s, _playlist}});
        QQuickItem *lista = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (lista = porNombre(r.raiz(), u"listaColeccion"_s)) != nullptr; }, 10000))
            return nullptr;
        if (!QTest::qWaitFor([&] { return lista->property("count").toInt() > 3; }, 10000))
            return nullptr;
        if (!QTest::qWaitFor([] { return !AppNav::i().actual()->property("busy").toBool(); }))
            return nullptr;
        return lista;
    }

    // Chooses an entry of the collection's "Más opciones" menu.
    static bool elegirEnMasOpciones(RaizPrueba &r, const QString &texto)
    {
        QQuickWindow *ventana = &r.vista();
        QQuickItem *mas = porNombre(r.raiz(), u"botonMasOpciones"_s);
        if (!mas)
            return false;
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(mas));
        QQuickItem *entrada = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (entrada = conPropiedad(ventana->contentItem(), "text", texto)) != nullptr; }))
            return false;
        if (!pruebas::esperarAbierto(entrada))
            return false;
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(entrada));
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        PreparacionIntro::setTiemposPorDefecto({0ms, 12s});
        ProteccionToken::i().setLimite(2s);
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        Api::i().setOrigen(_demo->origen());
        pruebas::esperar(Preferencias::i().cargar());
        pruebas::esperar(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
        QVERIFY(Session::i().user());
        _token = _demo->iniciarSesion();
        // An own playlist with enough songs to move one across three.
        for (const Playlist &p : Session::i().mias()) {
            _playlist = p.id();
            if (idsEnElServicio().size() >= 4)
                break;
            _playlist = 0;
        }
        QVERIFY(_playlist);
        Avisos::i().setDuracion(60000);
        _raiz = std::make_unique<RaizPrueba>(QSize(1400, 900));
        QVERIFY(_raiz->esperarShell());
    }

    void cleanupTestCase() { Avisos::i().setDuracion(Avisos::kDuracion); }

    // Each case starts on the home tab at its root, in a wide window.
    void init()
    {
        _raiz->redimensionar({1400, 900});
        AppNav::i().setPestana(0);
        AppNav::i().cambiarPestana(0);
        QTRY_COMPARE(AppNav::profundidad(AppNav::i().actual()), 1);
        // The pages of the case before are gone, not just leaving.
        QTRY_VERIFY(!porNombre(_raiz->raiz(), u"coleccion"_s));
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
    }

    // "Ordenar canciones", the first song dragged by its handle below the
    // third, then "Guardar": the service keeps the new order and the
    // playlist shows it.
    void reordenarArrastrandoYGuardar()
    {
        RaizPrueba &r = *_raiz;
        QQuickWindow *ventana = &r.vista();
        QVERIFY(abrirPlaylist(r));
        const QList<qint64> antes = idsEnElServicio();

        QVERIFY(elegirEnMasOpciones(r, u"Ordenar canciones"_s));
        QQuickItem *reorden = nullptr;
        QTRY_VERIFY((reorden = porNombre(r.raiz(), u"listaReorden"_s)) != nullptr);
        QTRY_COMPARE(reorden->property("count").toInt(), int(antes.size()));
        QList<QQuickItem *> asas;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                asas.clear();
                for (QQuickItem *i : RaizPrueba::descendientes(reorden)) {
                    if (pruebas::seVe(i) && i->objectName() == u"asaReorden"_s)
                        asas << i;
                }
                return asas.size() >= 4;
            }(),
            5000);
        std::sort(asas.begin(), asas.end(),
            [](QQuickItem *a, QQuickItem *b) { return centro(a).y() < centro(b).y(); });
        // Rows are 60 high: the first row's centre dropped 2.5 rows lower
        // lands in gap 3, after the third song.
        const QPoint desde = centro(asas.first());
        pruebas::arrastrar(ventana, desde, desde + QPoint(0, 150));

        QList<qint64> esperado = antes;
        esperado.move(0, 2);
        QQuickItem *guardar = porNombre(r.raiz(), u"botonGuardarOrden"_s);
        QVERIFY(guardar);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(guardar));
        QTRY_COMPARE_WITH_TIMEOUT(Avisos::i().texto(), u"Orden guardado"_s, 10000);
        QCOMPARE(idsEnElServicio(), esperado);
        // Back in the normal view, the rows in the saved order.
        QTRY_VERIFY(!porNombre(r.raiz(), u"listaReorden"_s));
        QQuickItem *lista = porNombre(r.raiz(), u"listaColeccion"_s);
        QVERIFY(lista);
        const QJsonArray canciones = enElServicio()[u"songs"_s].toArray();
        qreal arriba = -1;
        for (int k = 0; k < 3; ++k) {
            QQuickItem *fila = nullptr;
            QTRY_VERIFY((fila = pruebas::filaDe(lista, cancionDe(canciones.at(k)))) != nullptr);
            QVERIFY(centro(fila).y() > arriba);
            arriba = centro(fila).y();
        }
    }

    // "Editar": a new name and description typed into the dialog and saved
    // reach the service, and the screen shows the new name.
    void editarNombreYDescripcion()
    {
        RaizPrueba &r = *_raiz;
        QQuickWindow *ventana = &r.vista();
        QVERIFY(abrirPlaylist(r));
        QVERIFY(elegirEnMasOpciones(r, u"Editar"_s));

        QQuickItem *nombre = nullptr;
        QQuickItem *descripcion = nullptr;
        QTRY_VERIFY((nombre = conPropiedad(ventana->contentItem(), "etiqueta", u"Nombre"_s)) != nullptr);
        QVERIFY(pruebas::esperarAbierto(nombre));
        descripcion = conPropiedad(ventana->contentItem(), "etiqueta", u"Descripción (opcional)"_s);
        QVERIFY(descripcion);
        for (auto [campo, texto] :
            {std::pair {nombre, "Noches de estudio"}, std::pair {descripcion, "Para leer sin prisa"}}) {
            QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(campo));
            QTRY_VERIFY(campo->hasActiveFocus());
            QTest::keyClick(ventana, Qt::Key_A, Qt::ControlModifier);
            pruebas::teclear(ventana, texto);
            QCOMPARE(campo->property("text").toString(), QString::fromLatin1(texto));
        }
        QQuickItem *guardar = conPropiedad(ventana->contentItem(), "text", u"Guardar"_s);
        QVERIFY(guardar);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(guardar));

        QTRY_COMPARE_WITH_TIMEOUT(
            enElServicio()[u"playlist"_s][u"title"_s].toString(), u"Noches de estudio"_s, 10000);
        QCOMPARE(enElServicio()[u"playlist"_s][u"description"_s].toString(), u"Para leer sin prisa"_s);
        QTRY_VERIFY_WITH_TIMEOUT(porNombre(r.raiz(), u"coleccion"_s)
                && porNombre(r.raiz(), u"coleccion"_s)->property("titulo") == u"Noches de estudio"_s,
            10000);
    }

    // The header's cover keeps its size and its column through resizes
    // across the stacked layout; the title never lies over it.
    void portadaTrasRedimensionar()
    {
        RaizPrueba &r = *_raiz;
        QVariantList canciones;
        for (const auto &c : enElServicio()[u"songs"_s].toArray())
            canciones << QVariant::fromValue(cancionDe(c));
        AppNav::i().abrir(QJSValue(u"qrc:/Brisalumen/PantallaLista.qml"_s),
            {{u"titulo"_s, u"Descubre"_s}, {u"canciones"_s, canciones}, {u"color"_s, QColor(0xFFFF3D5A)}});
        QQuickItem *portada = nullptr;
        QTRY_VERIFY((portada = porNombre(r.raiz(), u"portadaColeccion"_s)) != nullptr);
        QTRY_VERIFY(!AppNav::i().actual()->property("busy").toBool());
        const auto cubierta = [&] { return portada->property("item").value<QQuickItem *>(); };
        QTRY_VERIFY(cubierta() && cubierta()->width() > 100);
        const qreal lado = cubierta()->width();
        for (const QSize tamano : {QSize(420, 800), QSize(1400, 900), QSize(700, 900), QSize(1400, 900)}) {
            r.redimensionar(tamano);
            QTRY_COMPARE(r.vista().width(), tamano.width());
            QTest::qWait(100);
            // Stacked, the header grows; the list at its top still shows
            // the whole cover.
            QTRY_VERIFY2(cubierta()->mapToScene(QPointF(0, 0)).y() >= 0,
                qPrintable(QString::number(cubierta()->mapToScene(QPointF(0, 0)).y())));
        }
        QTRY_COMPARE(cubierta()->width(), lado);
        QQuickItem *titulo = porNombre(r.raiz(), u"tituloColeccion"_s);
        QVERIFY(titulo);
        const qreal derecha = cubierta()->mapToScene(QPointF(cubierta()->width(), 0)).x();
        QTRY_VERIFY2(titulo->mapToScene(QPointF(0, 0)).x() >= derecha,
            qPrintable(QString::number(titulo->mapToScene(QPointF(0, 0)).x()) + u" < "_s
                + QString::number(derecha)));
    }

    // Below 900 px wide the song menu is a bottom sheet with the song's
    // header, even for the mouse; its entries act like the pop-up's.
    void menuComoHojaEnVentanaEstrecha()
    {
        RaizPrueba &r = *_raiz;
        r.redimensionar({700, 900});
        QQuickWindow *ventana = &r.vista();
        QTRY_COMPARE(ventana->width(), 700);
        QQuickItem *lista = abrirPlaylist(r);
        QVERIFY(lista);
        const QJsonArray canciones = enElServicio()[u"songs"_s].toArray();
        const Song cancion = cancionDe(canciones.at(1));
        QQuickItem *fila = nullptr;
        QTRY_VERIFY((fila = pruebas::filaDe(lista, cancion)) != nullptr);
        QVERIFY(pruebas::traerALaVista(fila, ventana));
        QTest::mouseClick(ventana, Qt::RightButton, {}, centro(fila));

        QQuickItem *entrada = nullptr;
        QTRY_VERIFY(
            (entrada = conPropiedad(ventana->contentItem(), "texto", u"Añadir a la cola"_s)) != nullptr);
        QVERIFY(pruebas::esperarAbierto(entrada));
        // The sheet form: no pop-up entry, the header with the title, at
        // most 560 wide, and it rises from the bottom edge.
        for (QQuickItem *i : RaizPrueba::descendientes(ventana->contentItem()))
            QVERIFY(!(i->isVisible() && i->property("peligro").isValid()
                && i->property("text") == u"Añadir a la cola"_s));
        QVERIFY(conPropiedad(ventana->contentItem(), "text", cancion.title()));
        QVERIFY(entrada->width() <= 560);
        QVERIFY(entrada->mapToScene(QPointF(0, entrada->height())).y() <= ventana->height());
        QVERIFY(entrada->mapToScene(QPointF(0, 0)).y() > ventana->height() / 3);
        const qsizetype enCola = MusicHandler::i().cola().size();
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(entrada));
        QTRY_COMPARE(MusicHandler::i().cola().size(), enCola + 1);
        QCOMPARE(MusicHandler::i().cola().last().id(), cancion.id());
        QTRY_VERIFY(!conPropiedad(ventana->contentItem(), "texto", u"Añadir a la cola"_s));
    }
};

QTEST_MAIN(PruebaColeccionVistas)
#include "prueba_coleccion_vistas.moc"
