// The MPRIS service on a private session bus, driven by the real playerctl.
#include "audio/handler/music_handler.h"
#include "audio/mpris/sesion_mpris.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "reloj_falso.h"
#include "reproductor_falso.h"

#include <QCoroTask>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Without obra the "work" key is left out altogether. That is the song whose album falls back to
// the application's name in playPauseYSiguiente.
Song cancion(qint64 id, std::optional<std::string> obra, std::string artista = "")
{
    nlohmann::json o {{"id", id}, {"title", "Canción " + std::to_string(id)}, {"artist", artista},
        {"url", "http://prueba/" + std::to_string(id) + ".mp3"}, {"duration", 200},
        {"cover", "http://127.0.0.1:9/portada/" + std::to_string(id) + ".jpg"}};
    if (obra)
        o["work"] = *obra;
    return Song::fromJson(o);
}

// Runs playerctl against our player and gives what it printed.
QString playerctl(const QStringList &argumentos)
{
    QProcess p;
    p.start(u"playerctl"_s, QStringList {u"-p"_s, u"brisalumen"_s} + argumentos);
    QSignalSpy fin(&p, &QProcess::finished);
    // The wait runs the event loop, and it has to: the service that answers playerctl lives in
    // this same thread, so a blocking waitForFinished would leave each side waiting for the other.
    // If playerctl cannot start, finished never comes and the placeholder text is returned after
    // 10 s.
    if (!fin.wait(10000))
        return u"<sin respuesta>"_s;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// All tests share one handler and one session, and Qt runs them in the order declared, so each
// starts where the last one ended. posicionYAvance, for example, works on song 2 because the test
// before it skipped there.
class PruebaMpris : public QObject {
    Q_OBJECT

    pruebas::RelojFalso _reloj;
    Downloads _descargas {nullptr};
    // Not owned: it points to the player handed to _h and is valid only as long as the handler
    // lives.
    pruebas::ReproductorFalso *_p = nullptr;
    std::unique_ptr<MusicHandler> _h;
    SesionMpris *_sesion = nullptr;
    QStringList _abiertos;

private Q_SLOTS:
    void initTestCase()
    {
        auto p = std::make_unique<pruebas::ReproductorFalso>();
        _p = p.get();
        // This length gives the 200000000 microseconds in the metadata and the limit that the seek
        // of 500 s runs into.
        _p->duracionPorDefecto = 200s;
        _h = std::make_unique<MusicHandler>(_descargas, std::move(p), _reloj);
        // uri is taken by value so that it lives in the coroutine itself. The result tells whether
        // the link was accepted, and an accepted link plays song 77 whatever its number.
        auto abrir = [this](MusicHandler &h, QString uri) -> QCoro::Task<bool> {
            // Noted before the check, so refused links are listed too.
            _abiertos.append(uri);
            if (!uri.contains(u"/song/"_s))
                co_return false;
            co_await h.reproducirCancion(cancion(77, std::nullopt, "Enlazada"));
            co_return true;
        };
        _sesion = new SesionMpris(*_h, abrir, _h.get());
        QVERIFY(_sesion->registrar());
        pruebas::esperar(
            _h->reproducirLista({cancion(1, "Obra Uno", "Voz"), cancion(2, std::nullopt)}, u"Prueba"_s));
    }

    void identidadYMetadatos()
    {
        QCOMPARE(
            playerctl({u"metadata"_s, u"--format"_s,
                u"{{title}}|{{album}}|{{artist}}|{{mpris:length}}|{{mpris:trackid}}|{{mpris:artUrl}}"_s}),
            u"Canción 1|Obra Uno|Voz|200000000|'/org/brisalumen/cancion/1'|http://127.0.0.1:9/portada/1.jpg"_s);
        QCOMPARE(playerctl({u"status"_s}), u"Playing"_s);
        QCOMPARE(playerctl({u"-l"_s}).split(u'\n').contains(u"brisalumen"_s), true);
    }

    void playPauseYSiguiente()
    {
        QProcess seguir;
        // Line-buffered: playerctl's output is a pipe here.
        seguir.start(
            u"stdbuf"_s, {u"-oL"_s, u"playerctl"_s, u"-p"_s, u"brisalumen"_s, u"--follow"_s, u"status"_s});
        // The first status shows that the follower is running. It is then thrown away, so that
        // "Paused" can only come from the change made below.
        QTRY_VERIFY_WITH_TIMEOUT(seguir.canReadLine() || seguir.bytesAvailable() > 0, 10000);
        seguir.readAll();

        playerctl({u"play-pause"_s});
        QTRY_VERIFY_WITH_TIMEOUT(!_p->sonando(), 10000);
        // The change reached the bus as PropertiesChanged.
        QString seguido;
        // The output may arrive in pieces and readAll consumes it, so each try adds to what was
        // read before.
        QTRY_VERIFY_WITH_TIMEOUT(
            (seguido += QString::fromUtf8(seguir.readAll())).contains(u"Paused"_s), 10000);
        QCOMPARE(playerctl({u"status"_s}), u"Paused"_s);
        playerctl({u"play-pause"_s});
        QTRY_VERIFY_WITH_TIMEOUT(_p->sonando(), 10000);

        playerctl({u"next"_s});
        QTRY_COMPARE_WITH_TIMEOUT(_h->indice(), 1, 10000);
        QCOMPARE(playerctl({u"metadata"_s, u"album"_s}), u"Brisalumen Music"_s);
        // With --follow playerctl does not end by itself; it is killed and waited for so that the
        // QProcess is not destroyed while still running.
        seguir.kill();
        seguir.waitForFinished(5000);
    }

    void posicionYAvance()
    {
        // 20 s plus 10 s gives 30 s; a further 500 s would be 530 s and stops at the length of 200
        // s. A number without a sign is an absolute position.
        _p->avanzarA(20s);
        playerctl({u"position"_s, u"10+"_s});
        QTRY_COMPARE_WITH_TIMEOUT(_p->posicion(), 30s, 10000);
        playerctl({u"position"_s, u"500+"_s}); // kept within the song
        QTRY_COMPARE_WITH_TIMEOUT(_p->posicion(), 200s, 10000);
        playerctl({u"position"_s, u"50"_s});
        QTRY_COMPARE_WITH_TIMEOUT(_p->posicion(), 50s, 10000);
        QVERIFY(qAbs(playerctl({u"position"_s}).toDouble() - 50.0) < 0.01);
    }

    void modos()
    {
        playerctl({u"loop"_s, u"Track"_s});
        QTRY_COMPARE_WITH_TIMEOUT(_h->modoRepetir(), ModoRepetir::Uno, 10000);
        QCOMPARE(playerctl({u"loop"_s}), u"Track"_s);
        playerctl({u"shuffle"_s, u"On"_s});
        QTRY_VERIFY_WITH_TIMEOUT(_h->aleatorio(), 10000);
        // Puts repeat and shuffle back, since the next tests use the same handler.
        playerctl({u"loop"_s, u"None"_s});
        playerctl({u"shuffle"_s, u"Off"_s});
        QTRY_VERIFY_WITH_TIMEOUT(!_h->aleatorio(), 10000);
    }

    void abrirEnlace()
    {
        playerctl({u"open"_s, u"http://127.0.0.1:8765/song/77"_s});
        QTRY_COMPARE_WITH_TIMEOUT(_h->actual()->id(), 77, 10000);
        QCOMPARE(_abiertos.last(), u"http://127.0.0.1:8765/song/77"_s);
        QCOMPARE(playerctl({u"metadata"_s, u"title"_s}), u"Canción 77"_s);
    }

    void parar()
    {
        playerctl({u"stop"_s});
        // Each try runs playerctl again, until the stop has reached the bus.
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({u"status"_s}), u"Stopped"_s, 10000);
    }
};

QTEST_GUILESS_MAIN(PruebaMpris)
#include "prueba_mpris.moc"
