// The libmpv player on real files, with mpv's null audio output.
#include "audio/mpv_dinamico.h"
#include "audio/reproductor_mpv.h"
#include "audio/salida_audio.h"
#include "audio_prueba.h"
#include "esperar.h"
#include "servidor_http.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Estado = Reproductor::Estado;

namespace {

// Runs an open to its end; gives the error text, empty on success.
QString abrir(Reproductor &r, Reproductor::Fuente f, std::optional<Reproductor::ms> desde = {},
    bool *interrumpido = nullptr)
{
    // An error with an empty text would look like success here, so tests that care about the kind
    // of failure also pass interrumpido.
    QString error;
    // The closure is a temporary that dies with this full expression, and the coroutine reads its
    // captures through it. The coroutine therefore has to finish inside esperar(); handing the
    // task out of this function would leave it reading dead captures.
    pruebas::esperar([&]() -> QCoro::Task<> {
        try {
            co_await r.abrir(std::move(f), desde);
        } catch (const Reproductor::Error &e) {
            error = e.texto();
            // Written only when the open fails; on success the caller's flag keeps the value it
            // had.
            if (interrumpido)
                *interrumpido = e.interrumpido();
        }
    }());
    return error;
}

} // namespace

// Each test builds its own player and shares only the two audio files made in initTestCase. Qt
// Test runs the slots in declaration order, and the first test needs a process where libmpv is
// still unloaded, so no slot that creates a player may be placed above it.
class PruebaReproductorMpv : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    QString _corta; // 1 s
    QString _larga; // 4 s

    // The second field marks the source as local, the one that fuentesQueFallan fills from its
    // esLocal column.
    Reproductor::Fuente local(const QString &ruta) { return {ruta, true, 7}; }

private Q_SLOTS:
    void initTestCase()
    {
        // libmpv refuses to create a handle unless LC_NUMERIC is "C", and on Unix the Qt
        // application object has already adopted the environment's locale by now. Without this
        // line a system with decimal commas could fail every open.
        std::setlocale(LC_NUMERIC, "C");
        QVERIFY(_dir.isValid());
        _corta = _dir.filePath(u"corta.wav"_s);
        _larga = _dir.filePath(u"larga.mp3"_s);
        QVERIFY(pruebas::escribirWav(_corta, 1.0));
        QVERIFY(pruebas::escribirMp3(_larga, 4.0));
    }

    // First of the suite: libmpv is not loaded yet in this process. Opens,
    // stops, a speed and a destruction while it loads on its worker.
    void aperturasMientrasCargaLibmpv()
    {
        QVERIFY(!MpvDinamico::cargada());
        struct Apertura {
            // The "?" tells an open that has not ended from one that succeeded, which clears the
            // text.
            QString error = u"?"_s;
            bool interrumpida = false;
            bool hecha = false;
        };
        // The coroutine keeps references to the player, the path and the result, and reads this
        // through the closure, so all of them are named objects that outlive the co_await. The
        // destroyed player is the exception, and nothing touches it after the catch.
        auto abrirEnCurso = [this](Reproductor &r, const QString &ruta, Apertura &a) -> QCoro::Task<> {
            try {
                co_await r.abrir(local(ruta), std::nullopt);
                a.error.clear();
            } catch (const Reproductor::Error &e) {
                a.error = e.texto();
                a.interrumpida = e.interrumpido();
            }
            a.hecha = true;
        };
        // Two opens race the load: the later one wins, the speed set before
        // the handle existed holds.
        ReproductorMpv r({u"null"_s});
        r.setVelocidad(1.25);
        QCOMPARE(r.velocidad(), 1.25);
        Apertura primera, segunda;
        // QCoro tasks start at once and run to their first suspension, so the open of _larga is
        // under way before the one of _corta is requested.
        auto a = abrirEnCurso(r, _larga, primera);
        auto b = abrirEnCurso(r, _corta, segunda);
        // A stop during the load leaves the other player idle.
        ReproductorMpv parado({u"null"_s});
        Apertura tercera;
        auto c = abrirEnCurso(parado, _larga, tercera);
        parado.parar();
        // A player destroyed meanwhile fails its open as interrupted.
        auto destruido = std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones {u"null"_s});
        Apertura cuarta;
        auto d = abrirEnCurso(*destruido, _larga, cuarta);
        destruido.reset();
        // The four opens may end in any order, so the test waits for all of them before looking at
        // a single result.
        QTRY_VERIFY_WITH_TIMEOUT(primera.hecha && segunda.hecha && tercera.hecha && cuarta.hecha, 15000);
        QVERIFY(cuarta.interrumpida);
        QVERIFY(MpvDinamico::cargada());
        QVERIFY(primera.interrumpida);
        QCOMPARE(segunda.error, QString());
        QVERIFY(tercera.interrumpida);
        QCOMPARE(parado.estado(), Estado::Inactivo);
        // The duration tells which file won: _corta lasts about 1000 ms, below the limit of 1500,
        // while _larga lasts about 4000.
        QTRY_VERIFY_WITH_TIMEOUT(r.duracion() && r.duracion()->count() < 1500, 5000);
        QCOMPARE(r.velocidad(), 1.25);
        r.reproducir();
        QVERIFY(r.sonando());
        QTRY_VERIFY_WITH_TIMEOUT(r.posicion() > 200ms, 5000);
        // The idle one opens afterwards as usual.
        QCOMPARE(abrir(parado, local(_corta)), QString());
    }

    void reproduceYAvanza()
    {
        ReproductorMpv r({u"null"_s});
        QCOMPARE(r.estado(), Estado::Inactivo);
        QCOMPARE(abrir(r, local(_larga)), QString());
        // Right after the open the player may still be buffering, so both states are accepted
        // before waiting for Listo.
        QVERIFY(r.estado() == Estado::Listo || r.estado() == Estado::Almacenando);
        QTRY_COMPARE_WITH_TIMEOUT(r.estado(), Estado::Listo, 5000);
        QVERIFY(!r.sonando());
        QTRY_VERIFY_WITH_TIMEOUT(r.duracion().has_value(), 5000);
        // An MP3 is made of whole frames and may carry padding, so its length is not exact: 3851
        // to 4149 ms pass.
        QVERIFY(qAbs(r.duracion()->count() - 4000) < 150);

        // The spy starts after the open, so the final count covers just reproducir() and pausar():
        // one change each, with no extra flicker while playing.
        QSignalSpy sonando(&r, &Reproductor::sonandoChanged);
        r.reproducir();
        QVERIFY(r.sonando());
        QTRY_VERIFY_WITH_TIMEOUT(r.posicion() > 300ms, 5000);
        r.pausar();
        QVERIFY(!r.sonando());
        QCOMPARE(sonando.count(), 2);
    }

    void abreEnUnaPosicionYBusca()
    {
        ReproductorMpv r({u"null"_s});
        QCOMPARE(abrir(r, local(_larga), 2500ms), QString());
        // The player is paused, so the position cannot drift while waiting: it has to settle
        // between 2441 and 2559 ms.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(r.posicion().count() - 2500) < 60, 5000);
        QVERIFY(!r.sonando());
        r.buscar(1000ms);
        // The target must be readable straight after buscar(), with no turn of the event loop in
        // between. The waits below then check that the position still holds once the player is
        // ready again.
        QCOMPARE(r.posicion(), 1000ms);
        QTRY_COMPARE_WITH_TIMEOUT(r.estado(), Estado::Listo, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(r.posicion().count() - 1000) < 60, 5000);
    }

    void velocidad()
    {
        ReproductorMpv r({u"null"_s});
        QCOMPARE(abrir(r, local(_larga)), QString());
        r.setVelocidad(1.5);
        QCOMPARE(r.velocidad(), 1.5);
        bool rechazada = false;
        try {
            // A rejected speed has to throw and leave the previous one, 1.5, in place.
            r.setVelocidad(500.0);
        } catch (const Reproductor::Error &) {
            rechazada = true;
        }
        QVERIFY(rechazada);
        QCOMPARE(r.velocidad(), 1.5);
    }

    void alFinalQuedaCompletado()
    {
        ReproductorMpv r({u"null"_s});
        QCOMPARE(abrir(r, local(_corta)), QString());
        QSignalSpy estados(&r, &Reproductor::estadoChanged);
        r.reproducir();
        QTRY_COMPARE_WITH_TIMEOUT(r.estado(), Estado::Completado, 8000);
        QVERIFY(!r.sonando());
        // A completed source plays again from the start.
        r.buscar(0ms);
        // This wait matters: while the state is still Completado from the first run, the last
        // check would pass without a second playback.
        QTRY_COMPARE_WITH_TIMEOUT(r.estado(), Estado::Listo, 5000);
        r.reproducir();
        QVERIFY(r.sonando());
        QTRY_COMPARE_WITH_TIMEOUT(r.estado(), Estado::Completado, 8000);
    }

    // Every row must give an error text and leave the player idle, whether the source is local or
    // an address.
    void fuentesQueFallan_data()
    {
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<bool>("esLocal");
        QTest::newRow("archivo ausente") << u"/nonexistent/brisalumen.mp3"_s << true;
        // The path is left empty because it depends on the temporary directory; the test fills it
        // in and writes the file.
        QTest::newRow("no es audio") << QString() << true;
        // mpv could generate this tone by itself, so the row shows that its internal protocols are
        // not accepted as addresses.
        QTest::newRow("protocolo de mpv") << u"av://lavfi:sine"_s << false;
        QTest::newRow("archivo como dirección") << u"file:///etc/hostname"_s << false;
        QTest::newRow("puerto cerrado") << u"http://127.0.0.1:1/a.mp3"_s << false;
    }
    void fuentesQueFallan()
    {
        QFETCH(QString, direccion);
        QFETCH(bool, esLocal);
        // The name ends in .mp3 but the content is plain text, so the failure comes from the data.
        // Leaving the block closes the file, which puts the text on disk before the open.
        if (direccion.isEmpty()) {
            direccion = _dir.filePath(u"texto.mp3"_s);
            QFile f(direccion);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("esto no es audio\n");
        }
        ReproductorMpv r({u"null"_s});
        QVERIFY(!abrir(r, {direccion, esLocal, 1}).isEmpty());
        QCOMPARE(r.estado(), Estado::Inactivo);
        // The player still works afterwards.
        QCOMPARE(abrir(r, local(_corta)), QString());
    }

    void unaAperturaNuevaInterrumpeLaAnterior()
    {
        ReproductorMpv r({u"null"_s});
        QString primera = u"?"_s;
        bool interrumpida = false;
        // Named: the coroutine reads its captures through its closure.
        auto cuerpo = [&]() -> QCoro::Task<> {
            try {
                co_await r.abrir(local(_larga), std::nullopt);
                primera.clear();
            } catch (const Reproductor::Error &e) {
                primera = e.texto();
                interrumpida = e.interrumpido();
            }
        };
        auto a = cuerpo();
        // Waiting for the second open runs the event loop, where the first one can end too; its
        // task is awaited afterwards so that its result is settled before the checks.
        QCOMPARE(abrir(r, local(_corta)), QString());
        pruebas::esperar(std::move(a));
        QVERIFY(!primera.isEmpty());
        QVERIFY(interrumpida);
        QTRY_VERIFY_WITH_TIMEOUT(r.duracion() && r.duracion()->count() < 1500, 5000);
    }

    void destruirloTerminaLaApertura()
    {
        // A source that never answers: the open still loads when the player
        // goes, and ends then as interrupted instead of never (its frame and
        // its awaiters' were lost).
        pruebas::ServidorHttp servidor;
        pruebas::Respuesta nunca;
        nunca.modo = pruebas::Respuesta::Modo::NuncaResponder;
        servidor.setGuion([nunca](const pruebas::Peticion &) { return nunca; });
        auto r = std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones {u"null"_s});
        bool terminada = false;
        bool interrumpida = false;
        QString error;
        const Reproductor::Fuente lenta {servidor.origen().toString() + u"/lenta.mp3"_s, false, 1};
        auto cuerpo = [&]() -> QCoro::Task<> {
            try {
                co_await r->abrir(lenta, std::nullopt);
            } catch (const Reproductor::Error &e) {
                error = e.texto();
                interrumpida = e.interrumpido();
            }
            terminada = true;
        };
        auto tarea = cuerpo();
        // The request reaching the server proves that the open is really in progress when the
        // player is destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(!servidor.peticiones().isEmpty(), 20000);
        QVERIFY(!terminada);
        r.reset();
        // Checked with no turn of the event loop after reset(), so the destructor itself has to
        // resume the coroutine and let it run to its end.
        QVERIFY(terminada);
        QCOMPARE(error, u"reproductor destruido"_s);
        QVERIFY(interrumpida);
    }

    void pararDejaInactivo()
    {
        ReproductorMpv r({u"null"_s});
        QCOMPARE(abrir(r, local(_larga)), QString());
        r.reproducir();
        // Both checks follow at once, so parar() must take effect before it returns.
        r.parar();
        QCOMPARE(r.estado(), Estado::Inactivo);
        QVERIFY(!r.sonando());
    }

    void salidaDesaparecida_data()
    {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QStringList>("despues");
        QTest::addColumn<QString>("enUso");
        QTest::addColumn<bool>("perdida");
        const QStringList dos {u"auto"_s, u"pulse/altavoces"_s, u"pulse/cascos"_s};
        const QStringList sinCascos {u"auto"_s, u"pulse/altavoces"_s};
        QTest::newRow("primera lista") << QStringList() << dos << u"auto"_s << false;
        // With "auto" in use the removed device may have been the one sounding, so any removal
        // counts as a loss; with a named output only its own removal does.
        QTest::newRow("por defecto, quita uno") << dos << sinCascos << u"auto"_s << true;
        QTest::newRow("por defecto, añade uno") << sinCascos << dos << u"auto"_s << false;
        QTest::newRow("elegido, quita otro") << dos << sinCascos << u"pulse/altavoces"_s << false;
        QTest::newRow("elegido, quita el elegido") << dos << sinCascos << u"pulse/cascos"_s << true;
        QTest::newRow("misma lista") << dos << dos << QString() << false;
    }
    void salidaDesaparecida()
    {
        QFETCH(QStringList, antes);
        QFETCH(QStringList, despues);
        QFETCH(QString, enUso);
        QFETCH(bool, perdida);
        // The :: is needed because this slot has the same name as the free function and hides it.
        QCOMPARE(::salidaDesaparecida(antes, despues, enUso), perdida);
    }
};

QTEST_GUILESS_MAIN(PruebaReproductorMpv)
#include "prueba_reproductor_mpv.moc"
