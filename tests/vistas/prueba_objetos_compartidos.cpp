/*
 * Checks that QML works on the same C++ objects as the rest of the program: a case acts on one
 * side and watches the other. Bindings in a small QML object mirror the state of Downloads and
 * MusicHandler, and its functions call their operations. The shared objects are made once, before
 * any QML, and keep their state from case to case, while the engine is new for each case. For that
 * reason cases that download use song ids of their own and remove what they saved, and playback is
 * stopped after each case.
 */
#include "audio/handler/music_handler.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "models/song.h"
#include "qml_prueba.h"
#include "raiz_prueba.h"
#include "servidor_http.h"
#include "session/session.h"
#include "ui/enlaces/enlaces.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using json = nlohmann::json;

namespace {

// The `url` key is left out altogether when no address is given, so a song that is only queued
// differs from one to be downloaded.
Song cancion(qint64 id, const QUrl &url = {})
{
    json j = {{"id", id}, {"title", "Canción " + std::to_string(id)}, {"artist", "Aoi"}};
    if (!url.isEmpty())
        j["url"] = url.toString().toStdString();
    return Song::fromJson(j);
}

} // namespace

// QML reaches the very objects start-up made: the downloads store and the
// playback handler, their values and their operations.
class PruebaObjetosCompartidos : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> _motor;

    // The body is a list of members, not a whole object, because the QtObject around it is added
    // here. The result lives in the case's scope and so goes before cleanup destroys its engine.
    std::unique_ptr<QObject> crear(const QByteArray &cuerpo)
    {
        return pruebas::crearDesdeQml(_motor.get(), "QtObject {\n" + cuerpo + "\n}\n");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before the shared objects exist, so that paths asked of QStandardPaths are
        // the test ones and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        pruebas::RaizPrueba::crearObjetosCompartidos();
        pruebas::esperar(Downloads::i().cargar());
    }

    void init()
    {
        // Import paths belong to an engine, so each new one needs its own.
        _motor = std::make_unique<QQmlEngine>();
        _motor->addImportPath(u"qrc:/"_s);
    }

    void cleanup()
    {
        // The engine goes first, so no QML of the case is left to react when playback stops.
        _motor.reset();
        pruebas::esperar(MusicHandler::i().stop());
    }

    void lasMismasInstancias()
    {
        // Typing the properties as QtObject makes QML hand over the object itself, so the checks
        // below compare addresses: an equal-looking second instance would fail.
        auto o = crear("property QtObject d: Downloads\nproperty QtObject h: MusicHandler\n"
                       "property QtObject s: Session\nproperty QtObject e: Enlaces");
        QVERIFY(o);
        QCOMPARE(o->property("d").value<QObject *>(), &Downloads::i());
        QCOMPARE(o->property("h").value<QObject *>(), &MusicHandler::i());
        QCOMPARE(o->property("s").value<QObject *>(), &Session::i());
        QCOMPARE(o->property("e").value<QObject *>(), Enlaces::create(nullptr, nullptr));
    }

    // A download started in C++ shows in QML bindings while it runs and
    // once it is done; QML's own call removes it again.
    void descargaDesdeCpp()
    {
        // Declared first and so destroyed last: the server outlives the QML object and the
        // download task that use it.
        pruebas::ServidorHttp servidor;
        QByteArray audio(200000, 'a');
        // Three bytes replace three, so the body stays at 200000 bytes while starting with the
        // mark of an ID3 tag.
        audio.replace(0, 3, "ID3");
        pruebas::Respuesta lenta = pruebas::Respuesta::con(200, "audio/mpeg", audio);
        // 200000 / 20000 makes ten pieces, and with 30 ms between them the download lasts around
        // 0.3 s, long enough to be caught while running.
        lenta.trozo = 20000;
        lenta.pausa = std::chrono::milliseconds(30);
        servidor.encolar(lenta);
        // `bajando(id)` and `descargada(id)` are calls, which a binding can't watch; reading
        // `Downloads.revision` first gives it a property whose change runs it again. `error`
        // starts as '-' so that an empty text can only mean that the removal finished well.
        auto o = crear(
            "property int id: 41\n"
            "property bool bajando: { Downloads.revision; return Downloads.bajando(id) }\n"
            "property bool descargada: { Downloads.revision; return Downloads.descargada(id) }\n"
            "property var fraccion: Downloads.progreso[id]\n"
            "property int guardadas: Downloads.canciones.length\n"
            "property string error: '-'\n"
            "function borrar() { Downloads.borrarVista(id).then((r) => { error = r.ok ? '' : r.mensaje }) }");
        QVERIFY(o);
        // The store may already hold songs, so the counts are compared with this one and not with
        // fixed numbers.
        const int antes = o->property("guardadas").toInt();
        // The call starts the download without waiting for it. The task stays in a local while the
        // polls below keep the event loop running.
        auto tarea = Downloads::i().descargar(cancion(41, servidor.origen().resolved(QUrl(u"/41.mp3"_s))));
        QTRY_VERIFY_WITH_TIMEOUT(o->property("bajando").toBool(), 5000);
        QVERIFY(!o->property("descargada").toBool());
        // The progress map has an entry for this song while it downloads; a missing key would
        // arrive as an invalid QVariant.
        QVERIFY(o->property("fraccion").isValid());
        QTRY_VERIFY_WITH_TIMEOUT(o->property("descargada").toBool(), 10000);
        QVERIFY(!o->property("bajando").toBool());
        QCOMPARE(o->property("guardadas").toInt(), antes + 1);

        // The call returns before its promise settles, so the outcome is polled through `error`.
        // On failure that holds the message, which the comparison then prints.
        QMetaObject::invokeMethod(o.get(), "borrar");
        QTRY_COMPARE_WITH_TIMEOUT(o->property("error").toString(), QString(), 5000);
        QVERIFY(!Downloads::i().descargada(41));
        QCOMPARE(o->property("guardadas").toInt(), antes);
    }

    // The handler's operations called from QML act on the C++ handler.
    void handlerDesdeQml()
    {
        MusicHandler &h = MusicHandler::i();
        QList<Song> lista {cancion(1), cancion(2), cancion(3)};
        QVariantList desdeQml;
        for (const Song &s : lista)
            desdeQml.append(QVariant::fromValue(s));
        // `indice`, `sonando` and `origen` are bindings on the handler, whereas `listo` is set
        // only when the promise of `tocar` brings an ok result.
        auto o =
            crear("property int indice: MusicHandler.indice\n"
                  "property bool sonando: MusicHandler.sonando\n"
                  "property string origen: MusicHandler.origen\n"
                  "property bool listo: false\n"
                  "function tocar(l) { MusicHandler.reproducirListaVista(l, 'Prueba', 1).then((r) => { listo "
                  "= r.ok }) }\n"
                  "function alternar() { MusicHandler.alternarVista() }\n"
                  "function siguiente() { MusicHandler.skipToNextVista() }\n"
                  "function saltar() { MusicHandler.seekVista(90000) }");
        QVERIFY(o);
        // An untyped QML parameter is a QVariant to the meta-object system, so the list has to be
        // passed as one.
        QMetaObject::invokeMethod(o.get(), "tocar", Q_ARG(QVariant, desdeQml));
        QTRY_VERIFY_WITH_TIMEOUT(o->property("listo").toBool(), 5000);
        // The 1 passed by `tocar` is the starting index, counted from zero: the second of the
        // three songs.
        QCOMPARE(h.indice(), 1);
        QCOMPARE(o->property("indice").toInt(), 1);
        QCOMPARE(o->property("origen").toString(), u"Prueba"_s);
        QTRY_VERIFY_WITH_TIMEOUT(o->property("sonando").toBool(), 5000);
        QMetaObject::invokeMethod(o.get(), "alternar");
        QTRY_VERIFY_WITH_TIMEOUT(!h.sonando(), 5000);
        // No second wait: once the handler says it has stopped, the binding must already agree.
        QVERIFY(!o->property("sonando").toBool());
        QMetaObject::invokeMethod(o.get(), "siguiente");
        QTRY_COMPARE_WITH_TIMEOUT(o->property("indice").toInt(), 2, 5000);
        // The view's call takes plain milliseconds: 90000 is a minute and a half into the song.
        QMetaObject::invokeMethod(o.get(), "saltar");
        QTRY_COMPARE_WITH_TIMEOUT(h.posicion(), std::chrono::milliseconds(90000), 5000);
    }

    // A song row follows the handler's current song and playing state and
    // the store's download state by itself.
    void filaSigueLoCompartido_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("actual sonando") << u"sonando"_s;
        QTest::newRow("actual en pausa") << u"pausa"_s;
        QTest::newRow("no actual") << u"otra"_s;
        QTest::newRow("descargada") << u"descargada"_s;
        QTest::newRow("bajando") << u"bajando"_s;
    }

    void filaSigueLoCompartido()
    {
        QFETCH(QString, caso);
        MusicHandler &h = MusicHandler::i();
        Downloads &d = Downloads::i();
        // The case runs once per row, and the static counter gives each run a new id from 60 on,
        // so the download state of one row can't show up in another.
        static qint64 siguienteId = 60;
        const qint64 id = siguienteId++;
        const Song suya = cancion(id);
        pruebas::ServidorHttp servidor;
        // Only two of the rows start a download, hence the optional. It comes after the server, so
        // the task is destroyed before it.
        std::optional<QCoro::Task<>> descarga;
        if (caso == u"descargada"_s || caso == u"bajando"_s) {
            QByteArray audio(200000, 'a');
            audio.replace(0, 3, "ID3");
            pruebas::Respuesta r = pruebas::Respuesta::con(200, "audio/mpeg", audio);
            if (caso == u"bajando"_s) { // some seconds in small pieces
                // Forty pieces with 200 ms between them take about 8 s, so the download is still
                // going while the row is examined.
                r.trozo = 5000;
                r.pausa = std::chrono::milliseconds(200);
            }
            servidor.encolar(r);
            descarga.emplace(d.descargar(cancion(id, servidor.origen().resolved(QUrl(u"/a.mp3"_s)))));
            // "descargada" waits for the whole download, while "bajando" goes on as soon as some
            // progress shows and leaves the task pending.
            if (caso == u"descargada"_s)
                pruebas::esperar(std::move(*descarga));
            else
                QTRY_VERIFY_WITH_TIMEOUT(d.progreso(id).value_or(0) > 0, 10000);
        }
        // The queue starts at index 1, so that place decides whether the row's song is the current
        // one; for "otra" the song isn't in the queue at all.
        QList<Song> cola {cancion(1), caso == u"otra"_s ? cancion(2) : suya};
        pruebas::esperar(h.reproducirLista(cola, std::nullopt, 1));
        if (caso == u"pausa"_s)
            pruebas::esperar(h.pause());

        // Declared before the row, so the row is destroyed while its window and engine still
        // exist.
        QQuickView vista;
        vista.resize(900, 200);
        std::unique_ptr<QObject> o = pruebas::crearDesdeQml(vista.engine(),
            "SongTile { width: 900; numero: 4 }", {{u"cancion"_s, QVariant::fromValue(suya)}});
        auto *fila = qobject_cast<QQuickItem *>(o.get());
        QVERIFY(fila);
        // Without a parent item inside a window the row would never be drawn, and the bars'
        // animation needs a window that is really showing.
        fila->setParentItem(vista.contentItem());
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        auto hijo = [&](const char *n) -> QQuickItem * {
            return fila->findChild<QQuickItem *>(QString::fromLatin1(n));
        };
        // Rarely shown parts are only built while shown.
        auto muestra = [&](const char *n) {
            // A part that was never built counts as not shown, so the checks hold whether the row
            // hides a part or doesn't create it.
            QQuickItem *i = hijo(n);
            return i && i->isVisible();
        };

        const bool actual = caso != u"otra"_s;
        QCOMPARE(muestra("barras"), actual);
        // The bars take the place of the number: exactly one of the two is visible.
        QCOMPARE(hijo("numero")->isVisible(), !actual);
        QCOMPARE(
            hijo("titulo")->property("color").value<QColor>(), QColor(actual ? u"#FF3D5A"_s : u"#F2F4F8"_s));
        if (actual)
            QCOMPARE(hijo("barras")->property("animando").toBool(), caso != u"pausa"_s);
        if (caso == u"sonando"_s) {
            const double t = hijo("barras")->property("t").toDouble();
            // `t` is the clock of the animation. Any change proves that it runs, so there is no
            // need to know its pace.
            QTRY_VERIFY_WITH_TIMEOUT(hijo("barras")->property("t").toDouble() != t, 3000);
            pruebas::esperar(h.pause()); // the bars freeze
            QTRY_VERIFY_WITH_TIMEOUT(!hijo("barras")->property("animando").toBool(), 3000);
            const double parada = hijo("barras")->property("t").toDouble();
            // Time has to pass before the second reading; compared at once, `t` would be equal
            // even with the bars still moving.
            QTest::qWait(100);
            QCOMPARE(hijo("barras")->property("t").toDouble(), parada);
        }
        QCOMPARE(muestra("marcaDescargada"), caso == u"descargada"_s);
        QCOMPARE(muestra("progresoDescarga"), caso == u"bajando"_s);
        if (caso == u"bajando"_s) {
            QVERIFY(hijo("progresoDescarga")->property("fraccion").toDouble() > 0);
            // Done before the scope ends, so the download doesn't outlive the server that feeds
            // it.
            pruebas::esperar(d.borrar(id)); // cancels it
        }
        if (caso == u"descargada"_s) {
            pruebas::esperar(d.borrar(id));
            // Checked without polling: by the time the removal completes, the row must already
            // have dropped its mark.
            QVERIFY(!muestra("marcaDescargada"));
        }
    }

    // The cover-colour wrapper follows the current song by itself: a song
    // without a cover tints it with its own colour.
    void colorDeLaCancionActual()
    {
        MusicHandler &h = MusicHandler::i();
        // QtObject has no default property, so the wrapper can't be a bare child and is held in a
        // property.
        auto o = crear("property var envoltura: ConColorDePortada {}\n"
                       "property color color: envoltura.colorPortada");
        QVERIFY(o);
        // Neither song has a cover, so the expected colour can only come from its `color` field.
        const Song verde = Song::fromJson({{"id", 90}, {"title", "Verde"}, {"color", "#22C55E"}});
        const Song ambar = Song::fromJson({{"id", 91}, {"title", "Ámbar"}, {"color", "#F5B83D"}});
        pruebas::esperar(h.reproducirLista({verde, ambar}));
        QTRY_COMPARE_WITH_TIMEOUT(o->property("color").value<QColor>(), QColor(u"#22C55E"_s), 3000);
        // Nothing in the QML is touched here; the change of song alone has to carry the new colour
        // to the binding.
        pruebas::esperar(h.skipToNext());
        QTRY_COMPARE_WITH_TIMEOUT(o->property("color").value<QColor>(), QColor(u"#F5B83D"_s), 3000);
    }
};

// The row's case opens a QQuickView, so this suite needs the application with window support.
QTEST_MAIN(PruebaObjetosCompartidos)
#include "prueba_objetos_compartidos.moc"
