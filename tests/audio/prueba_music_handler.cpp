// Queue, transport, persistence, autoplay, reports, fades and the sleep
// timer of the playback handler, on a fake player and a hand-driven clock.
#include "almacen/almacen.h"
#include "audio/handler/music_handler.h"
#include "datos_prueba.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "qml_prueba.h"
#include "reloj_falso.h"
#include "reproductor_falso.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::RelojFalso;
using pruebas::ReproductorFalso;
using ms = std::chrono::milliseconds;

namespace {

// An absent length or work leaves its key out of the JSON instead of writing 0 or an empty text,
// which is how tests get a song of unknown length.
Song cancion(qint64 id, std::optional<qint64> duracion = 180, std::optional<QString> obra = std::nullopt)
{
    nlohmann::json o {{"id", id}, {"title", "Canción " + std::to_string(id)},
        {"url", "http://prueba/" + std::to_string(id) + ".mp3"}};
    if (duracion)
        o["duration"] = *duracion;
    if (obra)
        o["work"] = obra->toStdString();
    return Song::fromJson(o);
}

// Ids run on from primera, so by default the song at position n has id n + 1. Many checks below
// count on that.
QList<Song> canciones(int n, qint64 primera = 1)
{
    QList<Song> l;
    for (int k = 0; k < n; ++k)
        l.append(cancion(primera + k));
    return l;
}

// Must build the same address as cancion(): tests use it to choose which songs fail, to set
// lengths and to check what was opened.
QString url(qint64 id)
{
    return u"http://prueba/%1.mp3"_s.arg(id);
}

// One handler on a fake player, a fake clock and a scripted service.
struct Banco {
    RelojFalso reloj;
    Downloads descargas {nullptr};
    // Not owned: it points to the player inside h, and tests use it to play the part of the audio
    // output.
    ReproductorFalso *p = nullptr;
    std::unique_ptr<MusicHandler> h;
    QStringList mensajes;
    // contadas holds the ids reported to the service and escuchadas those given to the alEscuchar
    // hook; one listen is expected in both.
    QList<qint64> contadas;
    QList<qint64> escuchadas;
    // What the scripted service answers when autoplay asks for similar songs, unless
    // fallaParecidas makes it throw.
    QList<Song> parecidas;
    bool fallaParecidas = false;

    Banco()
    {
        auto falso = std::make_unique<ReproductorFalso>();
        // The pointer has to be taken before the player is moved into the handler.
        p = falso.get();
        MusicHandler::Servicio s;
        // The answer is given without waiting on anything, so tests can look at the result right
        // after terminar().
        s.relacionadas = [this](qint64) -> QCoro::Task<QList<Song>> {
            if (fallaParecidas)
                throw std::runtime_error("sin conexión");
            co_return parecidas;
        };
        s.contarEscucha = [this](qint64 id) -> QCoro::Task<> {
            contadas.append(id);
            co_return;
        };
        h = std::make_unique<MusicHandler>(descargas, std::move(falso), reloj, std::move(s));
        h->alEscuchar = [this](const Song &c) { escuchadas.append(c.id()); };
        QObject::connect(
            h.get(), &MusicHandler::mensajes, h.get(), [this](const QString &t) { mensajes.append(t); });
    }

    // Reads the saved queue and settings. Tests that do not call it work with the handler's
    // defaults.
    void iniciar() { pruebas::esperar(h->iniciar()); }
    // Every list loaded this way is labelled "Prueba", the origin that later checks look for.
    void lista(QList<Song> l, std::optional<int> inicio = std::nullopt, bool mezclar = false)
    {
        pruebas::esperar(h->reproducirLista(std::move(l), u"Prueba"_s, inicio, mezclar));
    }
    void espera(QCoro::Task<> t) { pruebas::esperar(std::move(t)); }
};

} // namespace

// Each test builds its own handler. Clock time and song position move separately: reloj.avanzar()
// fires timers, while p->avanzarA() reports a position. In guardaCada15Segundos, 15 s of clock
// leave the song at 5 s.
class PruebaMusicHandler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so nothing saved by one reaches the next.
    void init() { pruebas::vaciarAlmacen(); }

    // ------------------------------------------------------------ queue

    void listaVaciaNoCambiaNada()
    {
        Banco b;
        b.lista(canciones(3), 1);
        // Shuffle, label and position all differ from their defaults here, so the checks would
        // notice if the empty list reset one of them.
        b.h->setShuffleMode(true);
        pruebas::esperar(b.h->reproducirLista(QList<Song> {}, u"Otra"_s));
        QCOMPARE(b.h->cola().size(), 3);
        QCOMPARE(b.h->origen(), u"Prueba"_s);
        QVERIFY(b.h->aleatorio());
        QCOMPARE(b.h->indice(), 1);
    }

    void inicioSeAjusta_data()
    {
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("indice");
        // With five songs the start is held between 0 and 4: -3 becomes 0 and 99 becomes 4.
        QTest::newRow("negativo") << -3 << 0;
        QTest::newRow("dentro") << 2 << 2;
        QTest::newRow("más allá") << 99 << 4;
    }
    void inicioSeAjusta()
    {
        QFETCH(int, inicio);
        QFETCH(int, indice);
        Banco b;
        b.lista(canciones(5), inicio);
        QCOMPARE(b.h->indice(), indice);
        QCOMPARE(b.p->abiertas.last().direccion, url(indice + 1));
        QVERIFY(b.p->sonando());
    }

    void mezclarYVolverAlOrden()
    {
        Banco b;
        const QList<Song> l = canciones(30);
        b.lista(l, 7, true);
        QCOMPARE(b.h->indice(), 0);
        QVERIFY(b.h->aleatorio());
        QVERIFY(pruebas::ids(b.h->cola()) != pruebas::ids(l)); // 1 in 30! that it stays in order
        // The current song is read rather than assumed, so the checks hold whatever the shuffle
        // put first.
        const qint64 actual = b.h->actual()->id();
        b.h->setShuffleMode(false);
        QCOMPARE(pruebas::ids(b.h->cola()), pruebas::ids(l));
        QCOMPARE(b.h->actual()->id(), actual);
        // In the original order song n is at position n - 1, so the index has to move with the
        // song when the order comes back.
        QCOMPARE(b.h->indice(), int(actual - 1));
    }

    void aleatorioConservaLaCabeza()
    {
        Banco b;
        const QList<Song> l = canciones(30);
        b.lista(l, 4);
        b.h->setShuffleMode(true);
        QCOMPARE(b.h->indice(), 4);
        // Shuffling during playback mixes only what is still to come: positions 0 to 4, the
        // current song included, stay as they were.
        QCOMPARE(pruebas::ids(b.h->cola().mid(0, 5)), pruebas::ids(l.mid(0, 5)));
        QVERIFY(pruebas::ids(b.h->cola()) != pruebas::ids(l));
    }

    void moverYQuitarConservanLaActual()
    {
        Banco b;
        b.lista(canciones(5), 2); // current: 3
        b.h->moverEnCola(0, 4); // 2 3 4 5 1
        // Song 1 went from before the current song to after it, so the index drops from 2 to 1
        // while song 3 goes on playing.
        QCOMPARE(b.h->indice(), 1);
        QCOMPARE(b.h->actual()->id(), 3);
        b.h->quitarDeCola(1); // the current one: ignored
        QCOMPARE(b.h->cola().size(), 5);
        b.h->quitarDeCola(0); // 3 4 5 1
        QCOMPARE(b.h->indice(), 0);
        QCOMPARE(b.h->actual()->id(), 3);
        // The original order is a list of its own: without shuffle, neither the move nor the
        // removal of song 2 touches it.
        QCOMPARE(pruebas::ids(b.h->ordenOriginal()), (QList<qint64> {1, 2, 3, 4, 5}));
    }

    void moverConCopiaAnteriorVaALaPrimera()
    {
        Banco b;
        QList<Song> l = canciones(4);
        l.append(cancion(2)); // 1 2 3 4 2
        b.lista(l, 4);
        b.h->moverEnCola(0, 3); // 2 3 4 1 2: the first 2 is current now
        // After a move the current song is looked up by id and the first match wins. The second
        // copy was playing, at position 4, but the index now points to the first, at 0.
        QCOMPARE(b.h->indice(), 0);
    }

    void anadirSiguienteMezcladoVaAlFinalDelOrden()
    {
        Banco b;
        b.lista(canciones(6), 0, true);
        const Song nueva = cancion(99);
        b.h->anadirSiguiente(nueva);
        // The new song is placed right after the current one in the shuffled queue, but at the end
        // of the original order, where it shows up once shuffle is off.
        QCOMPARE(b.h->cola().at(1).id(), 99);
        b.h->setShuffleMode(false);
        QCOMPARE(b.h->cola().last().id(), 99);
    }

    void anadirAColaVaciaReproduce()
    {
        Banco b;
        // With nothing queued, the added song becomes the current one and starts at once. It comes
        // from no list, so there is no origin.
        b.h->anadirAlFinal(cancion(5));
        QCOMPARE(b.h->indice(), 0);
        QVERIFY(!b.h->origen());
        QVERIFY(b.p->sonando());
    }

    void vaciarYMezclarRestantes()
    {
        Banco b;
        b.lista(canciones(5), 3);
        const QList<qint64> antes = pruebas::ids(b.h->cola());
        b.h->mezclarRestantes(); // one song after: nothing
        QCOMPARE(pruebas::ids(b.h->cola()), antes);
        // Cuts everything after the current song, here song 5, from the queue and from the
        // original order, so it cannot come back when the order is restored.
        b.h->vaciarCola();
        QCOMPARE(pruebas::ids(b.h->cola()), (QList<qint64> {1, 2, 3, 4}));
        QCOMPARE(pruebas::ids(b.h->ordenOriginal()), (QList<qint64> {1, 2, 3, 4}));
    }

    void segundosRestantes()
    {
        Banco b;
        QCOMPARE(b.h->segundosRestantesCola(), 0);
        QList<Song> l {cancion(1, 100), cancion(2, 200), cancion(3, std::nullopt), cancion(4, 50)};
        b.lista(l, 0);
        // Only songs after the current one count, and an unknown length adds nothing: 200 + 0 +
        // 50.
        QCOMPARE(b.h->segundosRestantesCola(), 250);
    }

    // ------------------------------------------------------------ transport

    void anteriorAlos3Segundos_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<qint64>("posicion");
        QTest::addColumn<int>("indiceDespues");
        QTest::addColumn<bool>("reinicia");
        // The limit belongs to going back: at exactly 3000 ms the previous song loads, and one
        // millisecond later the current song restarts.
        QTest::newRow("3 s justos") << 2 << qint64(3000) << 1 << false;
        QTest::newRow("poco después de 3 s") << 2 << qint64(3001) << 2 << true;
        // The first song has nothing before it, so it restarts at any position.
        QTest::newRow("primera, al principio") << 0 << qint64(500) << 0 << true;
        QTest::newRow("primera, avanzada") << 0 << qint64(9000) << 0 << true;
    }
    void anteriorAlos3Segundos()
    {
        QFETCH(int, indice);
        QFETCH(qint64, posicion);
        QFETCH(int, indiceDespues);
        QFETCH(bool, reinicia);
        Banco b;
        b.lista(canciones(4), indice);
        b.p->avanzarA(ms(posicion));
        const auto abiertas = b.p->abiertas.size();
        b.espera(b.h->skipToPrevious());
        QCOMPARE(b.h->indice(), indiceDespues);
        // An unchanged number of opened songs shows that the song was rewound, not loaded again.
        QCOMPARE(b.p->abiertas.size() == abiertas, reinicia);
        if (reinicia)
            QCOMPARE(b.p->posicion(), ms {0});
    }

    void finDeCola_data()
    {
        QTest::addColumn<int>("repetir");
        QTest::addColumn<bool>("autoplay");
        QTest::addColumn<int>("indiceDespues");
        QTest::addColumn<bool>("sonando");
        QTest::addColumn<int>("largoCola");
        QTest::newRow("sin repetir ni autoplay") << int(ModoRepetir::Ninguno) << false << 2 << false << 3;
        QTest::newRow("repetir todo") << int(ModoRepetir::Todo) << false << 0 << true << 3;
        // Autoplay is on here to show that repeat one comes first: the queue does not grow.
        QTest::newRow("repetir una") << int(ModoRepetir::Uno) << true << 2 << true << 3;
        // Of the 20 new songs offered only 15 are added, 3 + 15 = 18, and playback goes on with
        // the first of them, at position 3.
        QTest::newRow("autoplay") << int(ModoRepetir::Ninguno) << true << 3 << true << 18;
    }
    void finDeCola()
    {
        QFETCH(int, repetir);
        QFETCH(bool, autoplay);
        QFETCH(int, indiceDespues);
        QFETCH(bool, sonando);
        QFETCH(int, largoCola);
        Banco b;
        b.parecidas = canciones(20, 100);
        b.parecidas.append(cancion(2)); // already queued: never added again
        b.lista(canciones(3), 2);
        b.h->setRepeatMode(ModoRepetir(repetir));
        b.espera(b.h->cambiarAutoplay(autoplay));
        const auto abiertas = b.p->abiertas.size();
        // Stands for the song reaching its end by itself, which the handler treats differently
        // from a skip: see siguienteEnLaUltima for repeat one.
        b.p->terminar();
        QCOMPARE(b.h->indice(), indiceDespues);
        QCOMPARE(b.p->sonando(), sonando);
        QCOMPARE(b.h->cola().size(), largoCola);
        // When the queue ends or one song repeats, the song is rewound in place.
        if (!sonando || repetir == int(ModoRepetir::Uno)) {
            QCOMPARE(b.p->posicion(), ms {0});
            QCOMPARE(b.p->abiertas.size(), abiertas); // not loaded again
        }
        // Only the autoplay row grows the queue. The origin is then named after the song that was
        // last.
        if (largoCola > 3)
            QCOMPARE(b.h->origen(), u"Parecidas a «Canción 3»"_s);
    }

    void siguienteEnLaUltima()
    {
        Banco b;
        b.lista(canciones(3), 2);
        // Autoplay would otherwise look for more songs; without it the skip has nowhere to go, and
        // the single opening shows that the song was not reloaded.
        b.espera(b.h->cambiarAutoplay(false));
        b.espera(b.h->skipToNext());
        QCOMPARE(b.h->indice(), 2);
        QCOMPARE(b.p->abiertas.size(), 1);
        b.h->setRepeatMode(ModoRepetir::Todo);
        b.espera(b.h->skipToNext());
        QCOMPARE(b.h->indice(), 0);
        b.h->setRepeatMode(ModoRepetir::Uno);
        b.espera(b.h->skipToNext()); // repeat one does not hold a skip
        QCOMPARE(b.h->indice(), 1);
    }

    void autoplaySinNovedades()
    {
        Banco b;
        b.parecidas = canciones(3); // all in the queue already
        b.lista(canciones(3), 2);
        b.espera(b.h->skipToNext());
        // With no new song to add, a skip on the last song leaves queue, origin and position as
        // they were.
        QCOMPARE(b.h->cola().size(), 3);
        QCOMPARE(b.h->origen(), u"Prueba"_s);
        QCOMPARE(b.h->indice(), 2);
    }

    void autoplayQueFallaPausa()
    {
        Banco b;
        b.fallaParecidas = true;
        b.lista(canciones(2), 1);
        b.p->terminar();
        QVERIFY(!b.p->sonando());
        QCOMPARE(b.h->cola().size(), 2);
        // The user did not ask for the similar songs, so when the service throws, playback just
        // pauses and no message appears.
        QVERIFY(b.mensajes.isEmpty());
    }

    void saltarMasAllaDelFinal()
    {
        Banco b;
        b.lista(canciones(1), 0);
        b.p->avanzarA(170s);
        b.espera(b.h->saltar(30s));
        // 170 s + 30 s would pass the end at 180 s, so the jump stops 300 ms before it. Backwards
        // it stops at 0.
        QCOMPARE(b.p->posicion(), ms(180000 - 300));
        b.espera(b.h->saltar(-500s));
        QCOMPARE(b.p->posicion(), ms {0});
    }

    void pararPublicaInactivo()
    {
        Banco b;
        b.lista(canciones(2), 0);
        b.espera(b.h->stop());
        QCOMPARE(b.h->estadoPublicado().proceso, Reproductor::Estado::Inactivo);
        b.p->avanzarA(0ms);
        // play after stop reloads the song at the player's position
        const auto abiertas = b.p->abiertas.size();
        b.espera(b.h->play());
        QCOMPARE(b.p->abiertas.size(), abiertas + 1);
        QVERIFY(b.p->sonando());
    }

    void notificaSoloCambiosReales()
    {
        Banco b;
        QSignalSpy repetir(b.h.get(), &MusicHandler::modoRepetirChanged);
        QSignalSpy aleatorio(b.h.get(), &MusicHandler::aleatorioChanged);
        QSignalSpy indice(b.h.get(), &MusicHandler::indiceChanged);
        b.h->setRepeatMode(ModoRepetir::Ninguno);
        // Both calls set the value already in place, and that must not emit anything.
        b.h->setShuffleMode(false);
        QCOMPARE(repetir.count(), 0);
        QCOMPARE(aleatorio.count(), 0);
        b.h->siguienteModoRepetir();
        b.h->siguienteModoRepetir();
        // The modes form a ring of three, so the third step is back at no repeat, with one signal
        // for each step.
        b.h->siguienteModoRepetir();
        QCOMPARE(repetir.count(), 3);
        QCOMPARE(b.h->modoRepetir(), ModoRepetir::Ninguno);
        b.lista(canciones(3), 0);
        b.lista(canciones(3), 0);
        // The first load moves the index from no song to 0; the second leaves it at 0 and stays
        // silent.
        QCOMPARE(indice.count(), 1);
    }

    void itemPublicado()
    {
        Banco b;
        // The fake player now reports no length, so the 200 s published for song 1 can only come
        // from the song itself.
        b.p->duracionPorDefecto.reset();
        b.lista({cancion(1, 200, u"Obra"_s), cancion(2, std::nullopt)}, 0);
        QCOMPARE(b.h->itemActual()->album, u"Obra"_s);
        QCOMPARE(b.h->itemActual()->duracion, ms(200000));
        b.espera(b.h->skipToNext());
        // Song 2 has no work, so the application's name is published as its album.
        QCOMPARE(b.h->itemActual()->album, u"Brisalumen Music"_s);
        QCOMPARE(b.h->itemActual()->id, u"2"_s);
        QCOMPARE(b.h->colaPublicada().size(), 2);
        // The player learns the length: the item is published again with it.
        b.p->duraciones.insert(url(2), 95s);
        b.espera(b.h->reproducirDeCola(1));
        QCOMPARE(b.h->itemActual()->duracion, ms(95000));
    }

    // ------------------------------------------------------------ failures

    void tresFallosSeguidos()
    {
        Banco b;
        // Each failure gives its message and moves on to the next song, but the third in a row
        // pauses instead: songs 4 and 5 are never tried.
        b.p->fallan = {url(1), url(2), url(3)};
        b.lista(canciones(5), 0);
        QCOMPARE(b.mensajes,
            (QStringList {u"No se pudo reproducir «Canción 1»."_s, u"No se pudo reproducir «Canción 2»."_s,
                u"No se pudo reproducir «Canción 3»."_s}));
        QCOMPARE(b.h->indice(), 2);
        QVERIFY(!b.p->sonando());
        QVERIFY(b.p->pausas > 0);
        // A song that plays starts the count again; opening is not enough.
        b.espera(b.h->reproducirDeCola(3));
        // Reaching 1 s counts as real playback and ends the run of failures, so the failure of
        // song 5 below is the first of a new run.
        b.p->avanzarA(1s);
        b.p->fallan = {url(5)};
        b.espera(b.h->skipToNext());
        QCOMPARE(b.mensajes.size(), 4);
        // Song 5 is the last one, so after its failure there is nothing to skip to and the index
        // stays on it.
        QCOMPARE(b.h->indice(), 4);
    }

    // Without a working audio output every song opens and then fails: the
    // run still stops at the third, it does not skip through the queue.
    void salidaQueNoArrancaParaEnLaTercera()
    {
        Banco b;
        b.lista(canciones(6), 0);
        for (int i = 0; i < 3; ++i)
            b.p->fallarReproduccion(u"audio output initialization failed"_s);
        // The first two failures move the index to 1 and then 2; the third pauses there.
        QCOMPARE(b.mensajes.size(), 3);
        QCOMPARE(b.h->indice(), 2);
        QVERIFY(!b.p->sonando());
        // A position report that has not moved past the opening point is not
        // playback either.
        Banco c;
        c.lista(canciones(6), 0);
        c.p->fallarReproduccion(u"salida"_s);
        // A report of 0 ms is no progress, so the failures before and after it still add up to
        // three.
        c.p->avanzarA(0ms);
        c.p->fallarReproduccion(u"salida"_s);
        c.p->fallarReproduccion(u"salida"_s);
        QCOMPARE(c.h->indice(), 2);
    }

    void falloEnLaUltimaPausaEnseguida()
    {
        Banco b;
        b.p->fallan = {url(2)};
        b.h->setRepeatMode(ModoRepetir::Todo);
        b.lista(canciones(2), 1);
        QCOMPARE(b.mensajes.size(), 1);
        QCOMPARE(b.h->indice(), 1);
        // Repeat all would wrap round to song 1, but a failure on the last song does not: nothing
        // else is opened.
        QCOMPARE(b.p->abiertas.size(), 1);
    }

    void errorDuranteLaReproduccionSalta()
    {
        Banco b;
        b.lista(canciones(3), 0);
        // The song had opened and was playing, unlike those in fallan. One such failure costs a
        // message and a skip, and the next song plays.
        b.p->fallarReproduccion(u"conexión cortada"_s);
        QCOMPARE(b.mensajes.size(), 1);
        QCOMPARE(b.h->indice(), 1);
        QVERIFY(b.p->sonando());
    }

    // ------------------------------------------------------------ reports

    void umbralDeEscucha_data()
    {
        QTest::addColumn<std::optional<ms>>("duracion");
        QTest::addColumn<int>("umbral");
        // A listen counts at half the length in whole seconds, but never before 5 s nor after 30
        // s: 8 s gives 4, raised to 5; 59 s gives 29; 10 min gives 300, lowered to 30. An unknown
        // length uses 30.
        QTest::newRow("40 s") << std::optional<ms>(40s) << 20;
        QTest::newRow("8 s") << std::optional<ms>(8s) << 5;
        QTest::newRow("59 s") << std::optional<ms>(59s) << 29;
        QTest::newRow("60 s") << std::optional<ms>(60s) << 30;
        QTest::newRow("10 min") << std::optional<ms>(600s) << 30;
        QTest::newRow("desconocida") << std::optional<ms>() << 30;
    }
    void umbralDeEscucha()
    {
        QFETCH(std::optional<ms>, duracion);
        QFETCH(int, umbral);
        Banco b;
        b.p->duracionPorDefecto = duracion;
        b.lista(canciones(2), 0);
        // One millisecond short of the threshold nothing may be reported yet.
        b.p->avanzarA(std::chrono::seconds(umbral) - 1ms);
        QVERIFY(b.contadas.isEmpty());
        b.p->avanzarA(std::chrono::seconds(umbral));
        QCOMPARE(b.contadas, QList<qint64> {1});
        QCOMPARE(b.escuchadas, QList<qint64> {1});
        b.p->avanzarA(std::chrono::seconds(umbral) + 1s);
        // Going past the threshold again in the same song adds no second report.
        QCOMPARE(b.contadas.size(), 1);
    }

    void repetirUnaCuentaUnaVez()
    {
        Banco b;
        b.lista(canciones(1), 0);
        b.h->setRepeatMode(ModoRepetir::Uno);
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            b.p->avanzarA(40s);
            b.p->terminar();
        }
        // Repeat one rewinds the song without loading it, so three rounds are one listen.
        QCOMPARE(b.contadas.size(), 1);
        // Loading it again counts again.
        b.lista(canciones(1), 0);
        b.p->avanzarA(40s);
        QCOMPARE(b.contadas.size(), 2);
    }

    // ------------------------------------------------------------ persistence

    void guardaUnaVentana_data()
    {
        QTest::addColumn<int>("largo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<qint64>("primera");
        QTest::addColumn<int>("guardadas");
        QTest::addColumn<int>("indiceGuardado");
        // The saved window starts up to 50 songs before the current one and holds at most 200.
        // With position 300 of 500 it starts at position 250, which is song 251, and the current
        // song is number 50 inside it.
        QTest::newRow("500 en 300") << 500 << 300 << qint64(251) << 200 << 50;
        QTest::newRow("10 en 2") << 10 << 2 << qint64(1) << 10 << 2;
        // The window is not filled up from the front: from position 149 to the end there are just
        // 51 songs.
        QTest::newRow("200 en 199") << 200 << 199 << qint64(150) << 51 << 50;
    }
    void guardaUnaVentana()
    {
        QFETCH(int, largo);
        QFETCH(int, indice);
        QFETCH(qint64, primera);
        QFETCH(int, guardadas);
        QFETCH(int, indiceGuardado);
        qint64 actual = 0;
        {
            // The first handler is gone before the second is built, so the second can know the
            // queue only from the store.
            Banco b;
            b.iniciar();
            b.lista(canciones(largo), indice);
            actual = b.h->actual()->id();
            b.p->avanzarA(61234ms);
            // Pausing saves at once: the text is read below without moving the clock to the next
            // periodic save.
            b.espera(b.h->pause());
            const nlohmann::json o = nlohmann::json::parse(Almacen::i().leerTexto(u"cola"_s)->toStdString());
            QCOMPARE(int(o["songs"].size()), guardadas);
            QCOMPARE(o["songs"][0]["id"].get<qint64>(), primera);
            QCOMPARE(o["index"].get<int>(), indiceGuardado);
            QCOMPARE(o["pos"].get<qint64>(), 61234);
            QCOMPARE(o["origen"].get<std::string>(), "Prueba");
        }
        Banco b;
        b.iniciar();
        QCOMPARE(b.h->cola().size(), guardadas);
        QCOMPARE(b.h->actual()->id(), actual);
        QCOMPARE(b.h->origen(), u"Prueba"_s);
        // Opened paused exactly at the saved position.
        QVERIFY(!b.p->sonando());
        // The position is given when the song is opened, so playback does not start at 0 and jump
        // afterwards.
        QCOMPARE(b.p->desdes.last(), std::optional<ms>(61234ms));
        QCOMPARE(b.p->posicion(), 61234ms);
    }

    void restaurarFormasRaras_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<int>("largo");
        QTest::addColumn<int>("indice");
        const QString dos =
            u"[{\"id\":1,\"url\":\"http://prueba/1.mp3\"},{\"id\":2,\"url\":\"http://prueba/2.mp3\"}]"_s;
        // An index that is a number but out of range is brought to the nearest song: 9 becomes 1
        // and -4 becomes 0.
        QTest::newRow("índice fuera")
            << u"{\"songs\":%1,\"index\":9,\"pos\":500,\"origen\":null}"_s.arg(dos) << 2 << 1;
        QTest::newRow("índice negativo") << u"{\"songs\":%1,\"index\":-4,\"pos\":null}"_s.arg(dos) << 2 << 0;
        // If the index is missing, or the index or the origin has the wrong type, the songs are
        // kept but none is current.
        QTest::newRow("sin índice") << u"{\"songs\":%1,\"pos\":0}"_s.arg(dos) << 2 << -1;
        QTest::newRow("índice texto") << u"{\"songs\":%1,\"index\":\"1\"}"_s.arg(dos) << 2 << -1;
        QTest::newRow("origen no es texto")
            << u"{\"songs\":%1,\"index\":1,\"origen\":7}"_s.arg(dos) << 2 << -1;
        QTest::newRow("sin canciones") << u"{\"index\":0}"_s << 0 << -1;
        QTest::newRow("no es JSON") << u"{cola"_s << 0 << -1;
        // A song without an id is not accepted, so here no queue is left at all.
        QTest::newRow("canción sin id") << u"{\"songs\":[{\"title\":\"x\"}],\"index\":0}"_s << 0 << -1;
    }
    void restaurarFormasRaras()
    {
        QFETCH(QString, guardado);
        QFETCH(int, largo);
        QFETCH(int, indice);
        pruebas::esperar(Almacen::i().ponerTexto(u"cola"_s, guardado));
        Banco b;
        QSignalSpy cambios(b.h.get(), &MusicHandler::colaChanged);
        b.iniciar();
        QCOMPARE(b.h->cola().size(), largo);
        QCOMPARE(cambios.isEmpty(), largo == 0); // what was read is announced
        QCOMPARE(b.h->indice(), indice);
        QVERIFY(!b.p->sonando());
        // Text that cannot be read is not wiped from the store by trying to restore it.
        QCOMPARE(Almacen::i().leerTexto(u"cola"_s).value_or(QString()).isEmpty(), false);
    }

    void restauradaQueNoAbreSeReintentaAlReproducir()
    {
        pruebas::esperar(Almacen::i().ponerTexto(u"cola"_s,
            u"{\"songs\":[{\"id\":1,\"url\":\"http://prueba/1.mp3\"}],\"index\":0,\"pos\":42000,\"origen\":null}"_s));
        Banco b;
        b.p->fallan = {url(1)};
        b.iniciar();
        QVERIFY(b.mensajes.isEmpty()); // dropped silently
        // A restored song that does not open stays current instead of being skipped, and the saved
        // 42 s are kept for the next play().
        QCOMPARE(b.h->indice(), 0);
        b.p->fallan.clear();
        b.espera(b.h->play());
        QCOMPARE(b.p->desdes.last(), std::optional<ms>(42s));
        QVERIFY(b.p->sonando());
    }

    void colaVaciaNoSobrescribe()
    {
        pruebas::esperar(Almacen::i().ponerTexto(u"cola"_s, u"{\"songs\":[]}"_s));
        Banco b;
        b.iniciar();
        // Long enough for two of the periodic saves of guardaCada15Segundos. With an empty queue
        // they must leave the stored text exactly as it was.
        b.reloj.avanzar(31s);
        QCOMPARE(*Almacen::i().leerTexto(u"cola"_s), u"{\"songs\":[]}"_s);
    }

    void guardaCada15Segundos()
    {
        Banco b;
        b.iniciar();
        b.lista(canciones(2), 0);
        b.p->avanzarA(5s);
        // Nothing is paused or skipped here, so the new position can only have been saved by the
        // 15 s timer.
        b.reloj.avanzar(15s);
        QCOMPARE(
            nlohmann::json::parse(Almacen::i().leerTexto(u"cola"_s)->toStdString())["pos"].get<int>(), 5000);
        b.p->avanzarA(9s);
        b.reloj.avanzar(15s);
        QCOMPARE(
            nlohmann::json::parse(Almacen::i().leerTexto(u"cola"_s)->toStdString())["pos"].get<int>(), 9000);
    }

    void ajustesGuardados()
    {
        pruebas::esperar(Almacen::i().ponerEntero(u"fundido"_s, 4));
        pruebas::esperar(Almacen::i().ponerBool(u"autoplay"_s, false));
        pruebas::esperar(Almacen::i().ponerReal(u"volumen"_s, 0.25));
        // Outside the range on purpose: a saved speed is limited to 2.0 just like one the user
        // asks for.
        pruebas::esperar(Almacen::i().ponerReal(u"velocidad"_s, 7.0));
        Banco b;
        b.iniciar();
        QCOMPARE(b.h->fundido(), 4);
        QCOMPARE(b.h->autoplay(), false);
        QCOMPARE(b.h->volumen(), 0.25);
        QCOMPARE(b.p->volumen(), 0.25);
        QCOMPARE(b.h->velocidad(), 2.0);
        QCOMPARE(b.p->velocidad(), 2.0);

        pruebas::vaciarAlmacen();
        pruebas::esperar(Almacen::i().ponerReal(u"velocidad"_s, 1.5));
        Banco c;
        // Set before iniciar() so that the saved 1.5 is refused during the restore. The speed
        // stays at 1.0 and no message appears, unlike in velocidadRechazada, where the change was
        // asked for.
        c.p->rechazarVelocidad = true;
        c.iniciar();
        QCOMPARE(c.h->velocidad(), 1.0);
        QVERIFY(c.mensajes.isEmpty());
    }

    // ------------------------------------------------------------ volume and speed

    void volumenYSilencio()
    {
        Banco b;
        b.iniciar();
        b.espera(b.h->cambiarVolumen(1.5));
        // The volume is held between 0 and 1, and the limited value is also the one saved.
        QCOMPARE(b.h->volumen(), 1.0);
        b.espera(b.h->cambiarVolumen(-0.2));
        QCOMPARE(b.h->volumen(), 0.0);
        QCOMPARE(*Almacen::i().leerReal(u"volumen"_s), 0.0);
        // Unmuting a volume that was 0 from the start gives 0.7.
        b.espera(b.h->alternarSilencio());
        QCOMPARE(b.h->volumen(), 0.7);
        b.espera(b.h->cambiarVolumen(0.4));
        b.espera(b.h->alternarSilencio());
        // Muting sets the volume itself to 0 and remembers 0.4, which the next call brings back.
        QCOMPARE(b.h->volumen(), 0.0);
        QCOMPARE(b.p->volumen(), 0.0);
        b.espera(b.h->alternarSilencio());
        QCOMPARE(b.h->volumen(), 0.4);
    }

    void velocidad_data()
    {
        QTest::addColumn<double>("pedida");
        QTest::addColumn<double>("puesta");
        // Speeds are limited to between 0.5 and 2.0. The limited value has to reach the handler,
        // the player, the published state and the store alike.
        QTest::newRow("3") << 3.0 << 2.0;
        QTest::newRow("0.25") << 0.25 << 0.5;
        QTest::newRow("1.5") << 1.5 << 1.5;
    }
    void velocidad()
    {
        QFETCH(double, pedida);
        QFETCH(double, puesta);
        Banco b;
        b.iniciar();
        b.espera(b.h->cambiarVelocidad(pedida));
        QCOMPARE(b.h->velocidad(), puesta);
        QCOMPARE(b.p->velocidad(), puesta);
        QCOMPARE(b.h->estadoPublicado().velocidad, puesta);
        QCOMPARE(*Almacen::i().leerReal(u"velocidad"_s), puesta);
    }

    void velocidadRechazada()
    {
        Banco b;
        b.iniciar();
        b.p->rechazarVelocidad = true;
        b.espera(b.h->cambiarVelocidad(1.25));
        // The handler keeps the old speed when the player refuses the new one, so the two do not
        // drift apart.
        QCOMPARE(b.h->velocidad(), 1.0);
        QCOMPARE(b.mensajes, QStringList {u"No se pudo cambiar la velocidad."_s});
    }

    // ------------------------------------------------------------ fades

    void sinFundidoNoHayRampas()
    {
        Banco b;
        b.lista(canciones(2), 0);
        // One second before the end, inside the stretch that a fade-out would cover if there were
        // one.
        b.p->avanzarA(179s);
        b.espera(b.h->pause());
        b.espera(b.h->play());
        b.reloj.avanzar(5s);
        QCOMPARE(b.h->factorRampa(), 1.0);
        for (double v : std::as_const(b.p->volumenes))
            QCOMPARE(v, 1.0);
    }

    void rampas_data()
    {
        QTest::addColumn<int>("fundido");
        QTest::addColumn<bool>("reanudar");
        QTest::addColumn<int>("pasos");
        // A step is 50 ms. Resuming takes 8 steps, 400 ms, even with a fade of 3 s.
        QTest::newRow("reanudar con 3 s") << 3 << true << 8;
        // A new song fades in over half the fade, 4 s at most: 1 s gives 10 steps of 50 ms, 5 s
        // gives 50, and 12 s would give 120 but stops at 80.
        QTest::newRow("canción nueva con 1 s") << 1 << false << 10;
        QTest::newRow("canción nueva con 5 s") << 5 << false << 50;
        QTest::newRow("canción nueva con 12 s") << 12 << false << 80;
    }
    void rampas()
    {
        QFETCH(int, fundido);
        QFETCH(bool, reanudar);
        QFETCH(int, pasos);
        Banco b;
        b.iniciar();
        b.espera(b.h->cambiarVolumen(0.5));
        b.espera(b.h->cambiarFundido(fundido));
        if (reanudar) {
            b.lista(canciones(1), 0);
            // Lets the fade-in of the new song finish, so that only the ramp of the resume is
            // measured.
            b.reloj.avanzar(10s);
            b.espera(b.h->pause());
            b.p->volumenes.clear();
            b.espera(b.h->play());
        } else {
            b.p->volumenes.clear();
            b.lista(canciones(1), 0);
        }
        // Silent first, then one volume per 50 ms step, landing on the target.
        QCOMPARE(b.p->volumenes.first(), 0.0);
        b.p->volumenes.clear();
        // Stops one step short: the volume has been set once for each step and the factor has not
        // reached 1 yet.
        b.reloj.avanzar(ms(50 * (pasos - 1)));
        QCOMPARE(b.p->volumenes.size(), pasos - 1);
        QVERIFY(b.h->factorRampa() < 1.0);
        b.reloj.avanzar(50ms);
        QCOMPARE(b.p->volumenes.size(), pasos);
        // The player gets the user's volume times the factor, 0.5 × 1.0 at the end, while
        // volumen() itself stays at 0.5 throughout.
        QCOMPARE(b.p->volumenes.last(), 0.5);
        QCOMPARE(b.h->factorRampa(), 1.0);
        b.reloj.avanzar(1s);
        // Once the ramp has landed it sets no more volumes.
        QCOMPARE(b.p->volumenes.size(), pasos);
        QCOMPARE(b.h->volumen(), 0.5);
    }

    void fundidoDeSalida()
    {
        Banco b;
        b.iniciar();
        b.espera(b.h->cambiarFundido(5));
        b.lista(canciones(2), 0);
        b.reloj.avanzar(5s); // the fade-in is over
        b.p->avanzarA(174s);
        b.reloj.avanzar(1s);
        // At 174 s of 180 s a fade of 5 s has not begun: it starts when 5 s are left, at 175 s.
        QCOMPARE(b.h->factorRampa(), 1.0);
        b.p->avanzarA(175s);
        b.reloj.avanzar(2500ms);
        // 2.5 s into a fade of 5 s the factor is half way down; the margin allows for rounding.
        QVERIFY(qAbs(b.h->factorRampa() - 0.5) < 1e-9);
        // Seeking back restores the full volume at once.
        b.espera(b.h->seek(30s));
        QCOMPARE(b.h->factorRampa(), 1.0);
        QCOMPARE(b.p->volumenes.last(), 1.0);
        b.reloj.avanzar(5s);
        QCOMPARE(b.h->factorRampa(), 1.0);
        // To the end: the factor reaches 0 as the song ends.
        b.p->avanzarA(176s);
        b.reloj.avanzar(4s);
        QVERIFY(qAbs(b.h->factorRampa()) < 1e-9);
    }

    void sinFundidoDeSalidaAlRepetirUna()
    {
        Banco b;
        b.iniciar();
        b.espera(b.h->cambiarFundido(5));
        b.lista(canciones(1), 0);
        b.h->setRepeatMode(ModoRepetir::Uno);
        b.reloj.avanzar(5s);
        // Only 2 s are left and the fade is 5 s, yet the volume holds, because with repeat one the
        // same song starts over.
        b.p->avanzarA(178s);
        b.reloj.avanzar(2s);
        QCOMPARE(b.h->factorRampa(), 1.0);
    }

    void fundidoCeroRestauraEnSeco()
    {
        Banco b;
        b.iniciar();
        b.espera(b.h->cambiarFundido(8));
        b.lista(canciones(1), 0);
        // One second into a fade-in of 4 s, half of 8, so a ramp is running when the fade is
        // switched off.
        b.reloj.avanzar(1s);
        QVERIFY(b.h->factorRampa() < 1.0);
        b.espera(b.h->cambiarFundido(0));
        QCOMPARE(b.h->factorRampa(), 1.0);
        const auto n = b.p->volumenes.size();
        b.reloj.avanzar(5s);
        // Switching the fade off also ends the ramp: no later step touches the volume.
        QCOMPARE(b.p->volumenes.size(), n);
    }

    // ------------------------------------------------------------ sleep timer

    void temporizador()
    {
        Banco b;
        b.iniciar();
        b.espera(b.h->cambiarVolumen(0.8));
        b.lista(canciones(3), 0);
        b.h->programarTemporizador(5min);
        QCOMPARE(*b.h->finTemporizador(), QDateTime(QDate(2026, 3, 14), QTime(22, 5, 0)));
        b.reloj.avanzar(5min);
        // When the time is up the timer is cleared, but the song goes on through a closing fade of
        // 4 s, even though no fade was set.
        QVERIFY(!b.h->finTemporizador());
        QVERIFY(b.p->sonando());
        b.reloj.avanzar(3999ms);
        // One millisecond before the end of that fade the song is nearly silent but not paused
        // yet.
        QVERIFY(b.p->sonando());
        QVERIFY(b.h->factorRampa() < 0.05);
        b.reloj.avanzar(1ms);
        QVERIFY(!b.p->sonando());
        QCOMPARE(b.h->volumen(), 0.8);
        QCOMPARE(b.h->factorRampa(), 1.0);
        // After the pause the full volume is put back, so the next play is not silent.
        QCOMPARE(b.p->volumenes.last(), 0.8);
    }

    void temporizadoresSeExcluyen()
    {
        Banco b;
        b.h->programarTemporizador(10min);
        b.h->temporizadorAlAcabarCancion();
        // The two timers replace each other: choosing the end of the song drops the 10 min one,
        // and setting a time drops the end of the song.
        QVERIFY(!b.h->finTemporizador());
        QVERIFY(b.h->pararAlAcabar());
        b.reloj.avanzar(11min);
        b.h->programarTemporizador(1min);
        QVERIFY(!b.h->pararAlAcabar());
        b.h->cancelarTemporizador();
        QVERIFY(!b.h->finTemporizador());
        b.lista(canciones(2), 0);
        // Past the cancelled minute: if its timer were still alive, the song would have stopped.
        b.reloj.avanzar(2min);
        QVERIFY(b.p->sonando());
    }

    void pararAlAcabarLaCancion()
    {
        Banco b;
        b.lista(canciones(3), 0);
        // Repeat all would carry on after the song; stopping at its end has to win over it.
        b.h->setRepeatMode(ModoRepetir::Todo);
        b.h->temporizadorAlAcabarCancion();
        // Skipping by hand does not trigger it.
        b.espera(b.h->skipToNext());
        QVERIFY(b.p->sonando());
        b.p->terminar();
        // The song stays current and is rewound. The request works once and is cleared, so the
        // next song to end is not stopped.
        QCOMPARE(b.h->indice(), 1);
        QVERIFY(!b.p->sonando());
        QCOMPARE(b.p->posicion(), ms {0});
        QVERIFY(!b.h->pararAlAcabar());
    }

    // ------------------------------------------------------------ views

    void desdeQml()
    {
        Banco b;
        Downloads::create(nullptr, nullptr); // the store views see is the bench's
        QQmlEngine motor;
        std::unique_ptr<QObject> o = pruebas::crearDesdeQml(&motor,
            "import QtQml\nimport Brisalumen\nQtObject {\n"
            "  property bool hayCola: MusicHandler.hayCola\n"
            "  property int siguientes: MusicHandler.siguientes.cuenta\n"
            "  property int indice: MusicHandler.indice\n"
            "  property string titulo: MusicHandler.actual ? MusicHandler.actual.title : ''\n"
            "  function repetir() { MusicHandler.siguienteModoRepetir(); return MusicHandler.modoRepetir }\n"
            "  function siguiente() { MusicHandler.skipToNextVista() }\n"
            "}\n");
        QVERIFY(o);
        // The QML object is made before there is a queue, so the later values show that its
        // bindings follow the handler's change signals.
        QCOMPARE(o->property("hayCola").toBool(), false);
        b.lista(canciones(3), 0);
        QCOMPARE(o->property("hayCola").toBool(), true);
        QCOMPARE(o->property("siguientes").toInt(), 2);
        QCOMPARE(o->property("titulo").toString(), u"Canción 1"_s);
        QVariant r;
        QMetaObject::invokeMethod(o.get(), "repetir", Q_RETURN_ARG(QVariant, r));
        QCOMPARE(r.toInt(), int(ModoRepetir::Todo));
        QMetaObject::invokeMethod(o.get(), "siguiente");
        QCOMPARE(o->property("indice").toInt(), 1);
        QCOMPARE(o->property("siguientes").toInt(), 1);
    }

    // Every coroutine views call, through its twin: it acts on the handler
    // and settles through the bridge with {ok: true}. Each row starts with
    // three songs, the second one playing.
    void operacionesDesdeQml_data()
    {
        // The text is put after "MusicHandler." in the QML below, so a row with two calls has to
        // name the handler again before the second one.
        QTest::addColumn<QString>("llamada");
        QTest::addColumn<QByteArray>("propiedad");
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("alternar") << u"alternarVista()"_s << QByteArray("sonando") << QVariant(false);
        QTest::newRow("pause") << u"pauseVista()"_s << QByteArray("sonando") << QVariant(false);
        // Pauses first, since the song is already playing and play alone would prove nothing.
        QTest::newRow("play") << u"pauseVista(), MusicHandler.playVista()"_s << QByteArray("sonando")
                              << QVariant(true);
        QTest::newRow("stop") << u"stopVista()"_s << QByteArray("estadoProceso")
                              << QVariant(int(Reproductor::Estado::Inactivo));
        QTest::newRow("seek") << u"seekVista(90000)"_s << QByteArray("posicion") << QVariant(qint64(90000));
        QTest::newRow("saltar") << u"saltarVista(10000)"_s << QByteArray("posicion")
                                << QVariant(qint64(10000));
        QTest::newRow("skipToNext") << u"skipToNextVista()"_s << QByteArray("indice") << QVariant(2);
        // The song is still at its start, so this goes back to position 0 instead of restarting
        // song 2.
        QTest::newRow("skipToPrevious") << u"skipToPreviousVista()"_s << QByteArray("indice") << QVariant(0);
        QTest::newRow("reproducirDeCola")
            << u"reproducirDeColaVista(0)"_s << QByteArray("indice") << QVariant(0);
        QTest::newRow("reproducirCancion") << u"reproducirCancionVista(MusicHandler.actual, 'Sola')"_s
                                           << QByteArray("origen") << QVariant(u"Sola"_s);
        QTest::newRow("reproducirLista")
            << u"reproducirListaVista(MusicHandler.copiaCola(), 'Otra', 2, false)"_s << QByteArray("indice")
            << QVariant(2);
        // An empty label leaves no origin, undefined stands for no chosen start, and the shuffle
        // argument is left out.
        QTest::newRow("reproducirLista sin etiqueta ni inicio")
            << u"reproducirListaVista(MusicHandler.copiaCola(), '', undefined)"_s << QByteArray("origen")
            << QVariant(QString());
        QTest::newRow("cambiarVolumen")
            << u"cambiarVolumenVista(0.25)"_s << QByteArray("volumen") << QVariant(0.25);
        QTest::newRow("alternarSilencio")
            << u"alternarSilencioVista()"_s << QByteArray("volumen") << QVariant(0.0);
        QTest::newRow("cambiarVelocidad")
            << u"cambiarVelocidadVista(1.5)"_s << QByteArray("velocidad") << QVariant(1.5);
        QTest::newRow("cambiarFundido")
            << u"cambiarFundidoVista(4)"_s << QByteArray("fundido") << QVariant(4);
        QTest::newRow("cambiarAutoplay")
            << u"cambiarAutoplayVista(false)"_s << QByteArray("autoplay") << QVariant(false);
    }
    void operacionesDesdeQml()
    {
        QFETCH(QString, llamada);
        QFETCH(QByteArray, propiedad);
        QFETCH(QVariant, valor);
        Banco b;
        Downloads::create(nullptr, nullptr);
        b.lista(canciones(3), 1);
        QQmlEngine motor;
        // The inner parentheses make two calls joined by a comma one argument: both run, and the
        // promise waited for is that of the last.
        const QString qml =
            u"QtObject {\n"
            u"  property var r\n"
            u"  function llamar() { Tareas.promesa((MusicHandler.%1)).then((v) => { r = v }) }\n"
            u"}\n"_s.arg(llamada);
        std::unique_ptr<QObject> o = pruebas::crearDesdeQml(&motor, qml.toUtf8());
        QVERIFY(o);
        QMetaObject::invokeMethod(o.get(), "llamar");
        // The promise settles through the event loop, so r is still unset right after the call.
        QTRY_VERIFY_WITH_TIMEOUT(o->property("r").isValid(), 5000);
        QCOMPARE(o->property("r").toMap().value(u"ok"_s), QVariant(true));
        // Read through the Qt property by name, as views see it, so the type of the value in the
        // row has to compare equal too.
        QCOMPARE(b.h->property(propiedad.constData()), valor);
    }

    void salidaPerdidaPausa()
    {
        Banco b;
        b.iniciar();
        b.lista(canciones(2), 0);
        b.p->perderSalida();
        // The handler pauses by itself when the player reports that its output is gone; no pause()
        // is called here.
        QVERIFY(!b.p->sonando());
    }
};

QTEST_GUILESS_MAIN(PruebaMusicHandler)
#include "prueba_music_handler.moc"
