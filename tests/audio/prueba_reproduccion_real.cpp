// The handler on the real libmpv player (null audio output) against the
// demo service: playing, seeking, speed, the end of a song, a missing song,
// a restored queue and a downloaded song with the service gone.
#include "almacen/almacen.h"
#include "api/api.h"
#include "audio/handler/music_handler.h"
#include "audio/handler/servicio_api.h"
#include "audio/mpv_dinamico.h"
#include "audio/reproductor_mpv.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "servicio_demo.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <clocale>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using ms = std::chrono::milliseconds;

namespace {

// Songs parse from nlohmann JSON while the demo service answers in Qt JSON, so the object is
// serialised to text and parsed again.
Song deJson(const QJsonObject &o)
{
    return Song::fromJson(nlohmann::json::parse(QJsonDocument(o).toJson().toStdString()));
}

// Real player with mpv's null output, the system clock and the API client that initTestCase()
// points at the demo service. The handler is built on `d`, so each test declares its Downloads
// first and it is destroyed after the handler.
std::unique_ptr<MusicHandler> handler(Downloads &d)
{
    return std::make_unique<MusicHandler>(d,
        std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones {u"null"_s}), Reloj::sistema(),
        servicioApi());
}

} // namespace

class PruebaReproduccionReal : public QObject {
    Q_OBJECT

    std::unique_ptr<pruebas::ServicioDemo> _demo;
    // Index 0 is the song from cancionCorta(); the others follow in the order the service returned
    // them. Filled once and shared by the tests, which rely on at least three entries.
    QList<Song> _canciones; // short ones first

private Q_SLOTS:
    void initTestCase()
    {
        // libmpv refuses to create a player unless LC_NUMERIC is "C", so this has to come before
        // any handler is made.
        std::setlocale(LC_NUMERIC, "C");
        _demo = std::make_unique<pruebas::ServicioDemo>();
        QVERIFY2(_demo->enMarcha(), qPrintable(_demo->error()));
        _canciones.append(deJson(_demo->cancionCorta()));
        const QJsonArray otras =
            _demo->obtener(u"/api/v1/songs?limit=3&order=plays"_s).value(u"songs"_s).toArray();
        for (const auto &o : otras) {
            const Song s = deJson(o.toObject());
            // The short song may also be among the three most played. Skipping it then leaves 1 +
            // 2 = 3 songs, exactly the minimum checked below; otherwise there are 4.
            if (s.id() != _canciones.first().id())
                _canciones.append(s);
        }
        QVERIFY(_canciones.size() >= 3);
        QVERIFY(_canciones.first().duration());
        Api::i().setOrigen(_demo->origen());
    }

    void init()
    {
        // Runs before each test. Without it, the queue and the 1.25 speed stored by one test could
        // be picked up by the next handler's iniciar().
        pruebas::esperar(Almacen::i().eliminar(u"cola"_s));
        pruebas::esperar(Almacen::i().eliminar(u"velocidad"_s));
    }

    // First of the suite: libmpv is not loaded yet, the restored queue's
    // open waits for it and the stored speed reaches the player made then.
    void colaRestauradaEnPausa()
    {
        // Qt Test runs the slots in declaration order, so a test placed above this one that
        // creates a player would break this check.
        QVERIFY(!MpvDinamico::cargada());
        pruebas::esperar(Almacen::i().ponerReal(u"velocidad"_s, 1.25));
        nlohmann::ordered_json canciones = nlohmann::ordered_json::array();
        for (const Song &s : std::as_const(_canciones))
            canciones.push_back(s.toJson());
        const nlohmann::ordered_json o {
            {"songs", canciones}, {"index", 1}, {"pos", 7250}, {"origen", "Ayer"}};
        pruebas::esperar(Almacen::i().ponerTexto(u"cola"_s, QString::fromStdString(o.dump())));
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        auto h = handler(d);
        pruebas::esperar(h->iniciar());
        // Index, origin and paused state are checked at once, but the position is polled further
        // down because the file opens asynchronously.
        QCOMPARE(h->indice(), 1);
        QCOMPARE(h->origen(), u"Ayer"_s);
        QVERIFY(!h->sonando());
        QVERIFY(MpvDinamico::cargada());
        QCOMPARE(h->velocidad(), 1.25);
        QCOMPARE(h->reproductor().velocidad(), 1.25);
        // Accepts 7191 to 7309 ms, since a seek need not land on the exact millisecond. The song
        // is paused, so the value does not drift while polling.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(h->posicion().count() - 7250) < 60, 10000);
        pruebas::esperar(h->play());
        // Beyond the tolerance above, so it only passes if the position really advances after
        // play().
        QTRY_VERIFY_WITH_TIMEOUT(h->posicion() > 7500ms, 10000);
    }

    void suenaBuscaYCambiaDeVelocidad()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        auto h = handler(d);
        pruebas::esperar(h->iniciar());
        pruebas::esperar(h->reproducirLista(_canciones, u"Prueba"_s));
        QVERIFY(h->sonando());
        QTRY_VERIFY_WITH_TIMEOUT(h->posicion() > 300ms, 10000);
        // The duration is only known once the file has been opened, and the seek near the end
        // dereferences it.
        QTRY_VERIFY_WITH_TIMEOUT(h->duracion().has_value(), 10000);

        pruebas::esperar(h->seek(8s));
        // The lower bound shows the seek took effect; the upper one allows up to 1.5 s of playback
        // before the poll sees it.
        QTRY_VERIFY_WITH_TIMEOUT(h->posicion() >= 8s && h->posicion() < 9500ms, 10000);
        pruebas::esperar(h->cambiarVelocidad(1.5));
        QCOMPARE(h->velocidad(), 1.5);
        QCOMPARE(h->reproductor().velocidad(), 1.5);

        // Near the end: the song ends by itself and the next one loads.
        pruebas::esperar(h->seek(*h->duracion() - 700ms));
        // At speed 1.5 the last 700 ms take about 470 ms; the rest of the timeout covers slow
        // loading.
        QTRY_COMPARE_WITH_TIMEOUT(h->indice(), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(h->sonando(), 10000);
        QCOMPARE(h->actual()->id(), _canciones.at(1).id());
    }

    void cancionQueNoExisteSeSalta()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        auto h = handler(d);
        QStringList avisos;
        // Connected before playback starts so that no early message is missed.
        connect(h.get(), &MusicHandler::mensajes, this, [&](const QString &t) { avisos.append(t); });
        // The URL points at the running service, so the failure comes from the missing file and
        // not from an unreachable host. The title is what the expected message quotes.
        const Song rota = Song::fromJson({{"id", 987654}, {"title", "Perdida"},
            {"url", _demo->url(u"/media/audio/987654.mp3"_s).toString().toStdString()}});
        pruebas::esperar(h->reproducirLista({rota, _canciones.first()}, std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(h->indice(), 1, 15000);
        QCOMPARE(avisos, QStringList {u"No se pudo reproducir «Perdida»."_s});
        QTRY_VERIFY_WITH_TIMEOUT(h->sonando(), 10000);
    }

    // An audio output that cannot start: every song opens, then fails.
    // The handler gives up at the third instead of running down the queue.
    void salidaQueNoArrancaParaEnLaTercera()
    {
        // Must be set before the player opens its output: the PulseAudio client reads this
        // variable, and a socket path that does not exist makes the connection fail.
        qputenv("PULSE_SERVER", "unix:/nonexistent/brisalumen-prueba");
        // A failed QCOMPARE returns from the slot early, and the guard still clears the variable
        // for the tests that follow.
        const auto limpiar = qScopeGuard([] { qunsetenv("PULSE_SERVER"); });
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        // Built by hand because handler() fixes the null output, which would never fail.
        MusicHandler h(d, std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones {u"pulse"_s}),
            Reloj::sistema(), servicioApi());
        QStringList avisos;
        connect(&h, &MusicHandler::mensajes, this, [&](const QString &t) { avisos.append(t); });
        QList<Song> cola;
        // With three songs the queue is 0, 1, 2, 0, 1. Five entries leave two unplayed after the
        // third failure, so giving up can be told apart from reaching the end.
        for (int i = 0; i < 5; ++i)
            cola.append(_canciones.at(i % _canciones.size()));
        pruebas::esperar(h.reproducirLista(cola, std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(avisos.size(), 3, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!h.sonando(), 5000);
        // A fourth failure would arrive late, so the count is checked again after a pause. Index 2
        // is the third song.
        QTest::qWait(1500);
        QCOMPARE(avisos.size(), 3);
        QCOMPARE(h.indice(), 2);
    }

    void autoplayConParecidas()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        auto h = handler(d);
        const Song s = _canciones.first();
        pruebas::esperar(h->reproducirCancion(s, u"Una"_s));
        QTRY_VERIFY_WITH_TIMEOUT(h->duracion().has_value(), 10000);
        pruebas::esperar(h->seek(*h->duracion() - 500ms));
        // The queue starts with one song, so any growth comes from the similar songs added as it
        // nears its end. The origin then changes from "Una" to one naming that song.
        QTRY_VERIFY_WITH_TIMEOUT(h->cola().size() > 1, 15000);
        QVERIFY(h->cola().size() <= 16);
        QCOMPARE(h->origen(), u"Parecidas a «"_s + s.title() + u"»"_s);
        QTRY_COMPARE_WITH_TIMEOUT(h->indice(), 1, 15000);
    }

    void enlacesDelServicio()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        auto h = handler(d);
        // Without the trailing slash, appending "/song/" or "/album/" gives a single slash.
        const QString origen = _demo->origen().toString(QUrl::StripTrailingSlash);
        const qint64 id = _canciones.at(1).id();
        QVERIFY(pruebas::esperar(reproducirEnlace(*h, origen + u"/song/"_s + QString::number(id))));
        QCOMPARE(h->actual()->id(), id);
        // Another host and an unknown id must both return false, and the comparison below checks
        // that neither replaced the current song.
        QVERIFY(!pruebas::esperar(reproducirEnlace(*h, u"https://otro.example/song/1"_s)));
        QVERIFY(!pruebas::esperar(reproducirEnlace(*h, origen + u"/song/99999999"_s)));
        QCOMPARE(h->actual()->id(), id);
        const QJsonArray albumes = _demo->obtener(u"/api/v1/home"_s).value(u"albums"_s).toArray();
        // The album link is only tried when the demo home page lists an album.
        if (!albumes.isEmpty()) {
            const int album = albumes.first().toObject().value(u"id"_s).toInt();
            QVERIFY(pruebas::esperar(reproducirEnlace(*h, origen + u"/album/"_s + QString::number(album))));
            QVERIFY(h->origen()->startsWith(u"Álbum «"_s));
        }
    }

    // Last: it stops the service.
    void descargadaSuenaSinServicio()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        const Song s = _canciones.first();
        // The download has to finish while the service is still up; the reset below destroys it,
        // and any later test using `_demo` would dereference null.
        pruebas::esperar(d.descargar(s));
        QVERIFY(d.descargada(s.id()));
        _demo.reset();
        auto h = handler(d);
        pruebas::esperar(h->reproducirCancion(s));
        QVERIFY(h->sonando());
        // An advancing position shows that the local copy is really being decoded, beyond the
        // handler merely reporting that it plays.
        QTRY_VERIFY_WITH_TIMEOUT(h->posicion() > 500ms, 10000);
        QCOMPARE(h->itemActual()->id, QString::number(s.id()));
    }
};

// No GUI is needed, but the core application still provides the event loop that the polling macros
// run while waiting.
QTEST_GUILESS_MAIN(PruebaReproduccionReal)
#include "prueba_reproduccion_real.moc"
