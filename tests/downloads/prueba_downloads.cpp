// Downloads against a local HTTP server: the files, the index, progress and
// the failures that must leave nothing behind.
#include "configuracion.h"
#include "downloads/downloads.h"
#include "downloads/firma_audio.h"
#include "esperar.h"
#include "servidor_http.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::Respuesta;
// Lets an answer travel through QVariant, so a data table can have a column of them and QFETCH can
// read it back.
Q_DECLARE_METATYPE(pruebas::Respuesta)

namespace {

// A file answer, its body sent in `trozos` pieces `pausa` apart.
Respuesta archivo(int estado, QByteArray cuerpo, int trozos = 1, std::chrono::milliseconds pausa = {})
{
    Respuesta r = Respuesta::con(estado, "application/octet-stream", std::move(cuerpo));
    if (trozos > 1) {
        // The piece size is rounded up so that no more than `trozos` pieces are needed: 5000 bytes
        // in 3 pieces gives (5000 + 2) / 3 = 1667, sent as 1667, 1667 and 1666. The size is read
        // from `r.cuerpo` because the argument has already been moved from.
        r.trozo = (r.cuerpo.size() + trozos - 1) / trozos;
        r.pausa = pausa;
    }
    return r;
}

// Without Content-Length: the body ends when the connection closes.
Respuesta sinLongitud(Respuesta r)
{
    r.sinLongitud = true;
    return r;
}

// The connection closes after `tras` body bytes, the full length announced.
Respuesta cortada(Respuesta r, qsizetype tras)
{
    r.modo = Respuesta::Modo::CortarCuerpo;
    r.cortarTras = tras;
    return r;
}

Song cancion(qint64 id, const QUrl &audio, std::optional<QUrl> portada = std::nullopt)
{
    // The title is derived from the id, so songs differ without each test naming them. The "cover"
    // key is left out entirely when there is no cover, rather than being set to an empty text.
    nlohmann::json o {
        {"id", id}, {"title", "Canción " + std::to_string(id)}, {"url", audio.toString().toStdString()}};
    if (portada)
        o["cover"] = portada->toString().toStdString();
    return Song::fromJson(o);
}

// A body of exactly `bytes` bytes that passes as audio by its "ID3" start. The three letters
// replace filler instead of being added, so sizes can be compared exactly; this needs `bytes` to
// be at least 3.
QByteArray audio(int bytes, char relleno = 'a')
{
    QByteArray b(bytes, relleno);
    b.replace(0, 3, "ID3");
    return b;
}

// The error text of a download, empty when it worked.
QString descargar(Downloads &d, const Song &c)
{
    // Stays empty too when the call returns without fetching anything, so callers that need a real
    // download also check `descargada`.
    QString error;
    // The coroutine lambda is a temporary that holds its captures by reference. It lives until the
    // end of this full expression, so the task has to be waited for here and must not be stored
    // for later.
    pruebas::esperar([&]() -> QCoro::Task<> {
        try {
            co_await d.descargar(c);
        } catch (const ErrorDescarga &e) {
            error = e.texto();
        }
    }());
    return error;
}

QStringList archivos(const Downloads &d)
{
    // Sorting by name lets the tests compare the whole folder against a literal list, which also
    // catches unexpected extra files.
    return QDir(d.carpeta()).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Each test starts from an empty default folder and its own HTTP server, then loads a `Downloads`
// before using it. State is checked twice: through the object's queries and through the files on
// disk. A second `Downloads` over the same folder plays the part of a restarted program, seeing
// only what the first one wrote.
class PruebaDownloads : public QObject {
    Q_OBJECT

    pruebas::ServidorHttp *_s = nullptr;

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the files or requests of another.
    void init()
    {
        QDir(Downloads::carpetaPorDefecto()).removeRecursively();
        _s = new pruebas::ServidorHttp(this);
    }
    // Deleting the server also removes it from its parent's children, so the test object does not
    // delete it a second time.
    void cleanup() { delete _s; }

    void descargaConPortada()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        QCOMPARE(d.espacioUsado(), 0);
        const QByteArray cuerpo = audio(300000);
        _s->responderRuta("/a/1.mp3", archivo(200, cuerpo));
        _s->responderRuta("/p/1.jpg", archivo(200, "JPEG"));
        _s->responderRuta("/a/2.mp3", archivo(200, audio(10)));
        // The spy is created after loading, so it counts only the signals of the download itself.
        QSignalSpy cambios(&d, &Downloads::changed);
        QCOMPARE(descargar(d, cancion(1, _s->url(u"/a/1.mp3"_s), _s->url(u"/p/1.jpg"_s))), QString());
        QVERIFY(cambios.count() >= 2);
        QVERIFY(d.descargada(1));
        QVERIFY(!d.bajando(1));
        QFile f(*d.rutaAudio(1));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), cuerpo);
        QVERIFY(d.rutaPortada(1));
        // The four bytes are the text "JPEG" from the scripted answer: the size is enough to tell
        // that the cover's body was stored.
        QCOMPARE(QFileInfo(*d.rutaPortada(1)).size(), 4);
        // The cover carries the origin as Referer; the audio no header of ours.
        QCOMPARE(_s->peticiones().at(1).cabecera("referer"), QByteArray(bl::config::origen) + '/');
        // Request 0 is the audio and request 1 the cover, so these two checks also fix the order
        // in which they are asked for.
        QVERIFY(!_s->peticiones().at(0).cabecera("referer"));

        QCOMPARE(descargar(d, cancion(2, _s->url(u"/a/2.mp3"_s))), QString());
        QCOMPARE(d.canciones().first().id(), 2); // newest first
        // A cover is stored as `<id>.img` whatever its address ended in, and song 2, which has
        // none, adds no such file.
        QCOMPARE(archivos(d), (QStringList {u"1.img"_s, u"1.mp3"_s, u"2.mp3"_s, u"descargas.json"_s}));
        // The space used includes the index: 300000 + 4 + 10 = 300014 bytes of media plus the
        // current size of `descargas.json`.
        QCOMPARE(d.espacioUsado(),
            300000 + 4 + 10 + QFileInfo(QDir(d.carpeta()).filePath(u"descargas.json"_s)).size());

        // A new run reads the same index.
        Downloads otra(nullptr);
        pruebas::esperar(otra.cargar());
        QCOMPARE(otra.canciones().size(), 2);
        // Song 1 is still last, so the newest-first order survives the trip through the index.
        QCOMPARE(otra.canciones().last().id(), 1);
    }

    void fallosNoDejanNada_data()
    {
        QTest::addColumn<Respuesta>("respuesta");
        // An empty text in this column means that any error will do; the row then only demands
        // that there is one.
        QTest::addColumn<QString>("error");
        QTest::newRow("404") << archivo(404, "no") << u"HTTP 404"_s;
        QTest::newRow("500 sin cuerpo") << archivo(500, "") << u"HTTP 500"_s;
        QTest::newRow("cortada a medias")
            << cortada(archivo(200, audio(200000), 4, 20ms), 60000) << QString();
        // A 200 that is not audio must not become a song that never plays.
        const QByteArray pagina = "<!DOCTYPE html><html><body>Mantenimiento</body></html>";
        QTest::newRow("página web") << Respuesta::con(200, "text/html; charset=utf-8", pagina)
                                    << u"El servidor no envió audio"_s;
        QTest::newRow("JSON") << Respuesta::json(200, R"({"ok":false,"error":"x"})")
                              << u"El servidor no envió audio"_s;
        // The generic type gives nothing away, so the refusal has to come from the bytes. The 54
        // bytes of the page arrive in three pieces of 18, so the start of the body is all that the
        // first piece holds.
        QTest::newRow("página sin tipo")
            << archivo(200, pagina, 3, 10ms) << u"El archivo descargado no es audio"_s;
        QTest::newRow("unos bytes sin firma")
            << archivo(200, "hola") << u"El archivo descargado no es audio"_s;
    }

    void firmaAudio_data()
    {
        QTest::addColumn<QByteArray>("inicio");
        QTest::addColumn<bool>("audio");
        // Whole literals: these signatures hold zero bytes.
        const auto bytes = [](const auto &literal) { return QByteArray(literal, sizeof(literal) - 1); };
        QTest::newRow("ID3") << bytes("ID3\x04\x00\x00\x00\x00\x00\x00\x00\x00") << true;
        // Without a tag the file opens directly with a frame, whose first eleven bits are all set:
        // FF, then the top three bits of FB.
        QTest::newRow("MP3 sin etiqueta") << bytes("\xFF\xFB\x90\x64\x00\x00\x00\x00") << true;
        QTest::newRow("AAC ADTS") << bytes("\xFF\xF1\x50\x80\x00\x1F\xFC") << true;
        QTest::newRow("Ogg") << bytes("OggS\x00\x02\x00\x00") << true;
        QTest::newRow("FLAC") << bytes("fLaC\x00\x00\x00\x22") << true;
        QTest::newRow("WAV") << bytes("RIFF\x24\x08\x00\x00WAVEfmt ") << true;
        // The literal is split because `f` is a hex digit: written together, `\x20f` would be read
        // as one longer escape.
        QTest::newRow("M4A") << bytes("\x00\x00\x00\x20"
                                      "ftypM4A ")
                             << true;
        QTest::newRow("WebM") << bytes("\x1A\x45\xDF\xA3\x9F\x42\x86\x81") << true;
        // Shares its first four bytes with WAV, so the form name at offset 8 has to decide. The
        // literal is split since the `A` of AVI would extend the hex escape.
        QTest::newRow("AVI") << bytes("RIFF\x24\x08\x00\x00"
                                      "AVI LIST")
                             << false;
        // E9 is 111 01 00 1 in binary: the sync bits are set, but version 01 and layer 00 are
        // reserved values, so the sync alone must not be enough.
        QTest::newRow("sincronía reservada") << bytes("\xFF\xE9\x00\x00\x00\x00") << false;
        QTest::newRow("HTML") << bytes("<html><head>") << false;
        QTest::newRow("JSON") << bytes("{\"ok\":false}") << false;
        QTest::newRow("PNG") << bytes("\x89PNG\r\n\x1A\n") << false;
        // No bytes at all must give a plain false.
        QTest::newRow("vacío") << QByteArray() << false;
    }
    void firmaAudio()
    {
        QFETCH(QByteArray, inicio);
        QFETCH(bool, audio);
        QCOMPARE(bl::empiezaComoAudio(inicio), audio);
    }

    void restosSeBorranAlCargar()
    {
        const QString dir = Downloads::carpetaPorDefecto();
        QVERIFY(QDir().mkpath(dir));
        // The first three names are leftovers of unfinished writes and must go. The finished
        // `6.mp3` must stay even though no index mentions it.
        for (const char *n : {"5.mp3.part", "descargas.json.nuevo", "6.img.nuevo", "6.mp3"}) {
            QFile f(QDir(dir).filePath(QString::fromLatin1(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is flushed and closed when `f` goes out of scope at the end of each round,
            // before anything is loaded.
            f.write("resto");
        }
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        // The exact list also shows that loading a folder without an index does not write one.
        QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name), QStringList {u"6.mp3"_s});
    }
    void fallosNoDejanNada()
    {
        QFETCH(Respuesta, respuesta);
        QFETCH(QString, error);
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        _s->responderRuta("/a/9.mp3", respuesta);
        const QString e = descargar(d, cancion(9, _s->url(u"/a/9.mp3"_s)));
        QVERIFY(!e.isEmpty());
        // Only rows that name a message compare it; the connection cut in mid-body leaves its
        // wording open.
        if (!error.isEmpty())
            QCOMPARE(e, error);
        QVERIFY(!d.descargada(9));
        QVERIFY(!d.bajando(9));
        // No progress value may remain, since its presence is what marks a download as under way.
        QVERIFY(!d.progreso(9));
        // The folder must be wholly empty: neither a partial file nor an index written for a song
        // that failed.
        QCOMPARE(archivos(d), QStringList());
    }

    void sinServidor()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        // Port 1 is expected to have no listener, so the failure comes from the connection and not
        // from an HTTP status.
        QVERIFY(!descargar(d, cancion(3, QUrl(u"http://127.0.0.1:1/x.mp3"_s))).isEmpty());
        QCOMPARE(archivos(d), QStringList());
    }

    void progreso_data()
    {
        QTest::addColumn<bool>("conLargo");
        QTest::newRow("con largo") << true;
        QTest::newRow("sin largo") << false;
    }
    void progreso()
    {
        QFETCH(bool, conLargo);
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        // 400000 bytes in five pieces of 80000, 90 ms apart, leave time for progress to be
        // reported between pieces.
        _s->responderRuta("/a/4.mp3",
            (conLargo ? archivo(200, audio(400000), 5, 90ms)
                      : sinLongitud(archivo(200, audio(400000), 5, 90ms))));
        QList<double> vistos;
        connect(&d, &Downloads::changed, this, [&] {
            // Changes signalled while song 4 has no progress value are skipped, so the list holds
            // only what was seen during the download.
            if (const auto p = d.progreso(4))
                vistos.append(*p);
        });
        QCOMPARE(descargar(d, cancion(4, _s->url(u"/a/4.mp3"_s))), QString());
        QVERIFY(d.descargada(4));
        QVERIFY(!vistos.isEmpty());
        QCOMPARE(vistos.first(), 0.0);
        if (conLargo) {
            // Equal neighbours are allowed; progress may stand still but must not go back.
            QVERIFY(std::is_sorted(vistos.cbegin(), vistos.cend()));
            QVERIFY(vistos.last() > 0.0);
            QVERIFY(vistos.last() <= 1.0);
        } else {
            // With no announced length there is no total to divide by, so progress stays at 0
            // until the end.
            for (double p : std::as_const(vistos))
                QCOMPARE(p, 0.0);
        }
    }

    void portadaRechazada_data()
    {
        QTest::addColumn<QString>("portada");
        QTest::newRow("403") << u"/p/403"_s;
        QTest::newRow("no es web") << u"ftp://nada/p.jpg"_s;
        QTest::newRow("puerto cerrado") << u"http://127.0.0.1:1/p.jpg"_s;
        QTest::newRow("nunca termina") << u"/p/sinfin"_s;
    }
    void portadaRechazada()
    {
        QFETCH(QString, portada);
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        _s->responderRuta("/a/5.mp3", archivo(200, audio(1000)));
        _s->responderRuta("/p/403", archivo(403, "no"));
        pruebas::Respuesta sinFin = archivo(200, QByteArray(64 * 1024, 'j'));
        // This cover's body never ends and announces no length, so the client has to give up by
        // itself for the download to finish.
        sinFin.modo = pruebas::Respuesta::Modo::SinFin;
        sinFin.sinLongitud = true;
        _s->responderRuta("/p/sinfin", sinFin);
        // A leading slash marks a path on the local server; other values are complete addresses
        // used as they are.
        const QUrl p = portada.startsWith(u'/') ? _s->url(portada) : QUrl(portada);
        // A failed cover is not an error of the download: the song is kept and merely has no cover
        // path.
        QCOMPARE(descargar(d, cancion(5, _s->url(u"/a/5.mp3"_s), p)), QString());
        QVERIFY(d.descargada(5));
        QVERIFY(!d.rutaPortada(5));
    }

    void loQueNoSeDescarga()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        _s->responderRuta("/a/6.mp3", archivo(200, audio(5000), 3, 50ms));
        // A song without an address is passed over silently: no error, no file and no request.
        QCOMPARE(descargar(d, Song::fromJson({{"id", 6}, {"url", ""}})), QString());
        QVERIFY(!d.descargada(6));
        QCOMPARE(_s->peticiones().size(), 0);

        // The task runs up to its first suspension as soon as it is called, so `bajando` is
        // already true on the next line. The paused pieces keep it running while the second call
        // is made.
        auto primera = d.descargar(cancion(6, _s->url(u"/a/6.mp3"_s)));
        QVERIFY(d.bajando(6));
        QCOMPARE(descargar(d, cancion(6, _s->url(u"/a/6.mp3"_s))), QString()); // already downloading
        pruebas::esperar(std::move(primera));
        QCOMPARE(descargar(d, cancion(6, _s->url(u"/a/6.mp3"_s))), QString()); // already downloaded
        // Three calls for the same song made a single request.
        QCOMPARE(_s->peticiones().size(), 1);
    }

    void borrar()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        for (int id : {1, 2, 3}) {
            _s->responderRuta("/a/" + QByteArray::number(id), archivo(200, audio(100)));
            _s->responderRuta("/p/" + QByteArray::number(id), archivo(200, "P"));
            QCOMPARE(descargar(d, cancion(id, _s->url(u"/a/%1"_s.arg(id)), _s->url(u"/p/%1"_s.arg(id)))),
                QString());
        }
        pruebas::esperar(d.borrar(2));
        QVERIFY(!d.descargada(2));
        QVERIFY(!archivos(d).contains(u"2.mp3"_s));
        QVERIFY(!archivos(d).contains(u"2.img"_s));
        // A fresh object shows that the removal reached the index and not only the memory of `d`.
        Downloads otra(nullptr);
        pruebas::esperar(otra.cargar());
        QCOMPARE(otra.canciones().size(), 2);
        pruebas::esperar(d.borrarTodo());
        QVERIFY(d.canciones().isEmpty());
        // Deleting everything leaves the index file in place, with no song files beside it.
        QCOMPARE(archivos(d), QStringList {u"descargas.json"_s});
    }

    void borrarMientrasBaja()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        _s->responderRuta("/a/7.mp3", archivo(200, audio(3000), 3, 40ms));
        auto t = d.descargar(cancion(7, _s->url(u"/a/7.mp3"_s)));
        // Deleting a song that is still coming down does not cancel it: the deletion ends first,
        // the download then completes and the song is kept.
        pruebas::esperar(d.borrar(7));
        pruebas::esperar(std::move(t));
        QVERIFY(d.descargada(7));
    }

    void variasDeUnaEnUna()
    {
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        QList<Song> l;
        for (int id = 1; id <= 4; ++id) {
            // Song 2 gets no scripted answer, so it fails in the middle of the list and the songs
            // after it must still arrive.
            if (id != 2)
                _s->responderRuta("/a/" + QByteArray::number(id), archivo(200, audio(2000), 2, 30ms));
            l.append(cancion(id, _s->url(u"/a/%1"_s.arg(id))));
        }
        pruebas::esperar(d.descargarVarias(l));
        QCOMPARE(d.canciones().size(), 3);
        QVERIFY(!d.descargada(2));
        // The 30 ms pauses would make overlapping requests visible; a maximum of 1 means each song
        // waited for the one before.
        QCOMPARE(_s->simultaneasMaximo(), 1);
    }

    void cargarDescartaLoQueFalta()
    {
        const QString dir = Downloads::carpetaPorDefecto();
        QVERIFY(QDir().mkpath(dir));
        // The files are left empty: loading asks whether the audio exists, not what it contains.
        for (const char *n : {"1.mp3", "3.mp3", "4.mp3"}) {
            QFile f(QDir(dir).filePath(QString::fromLatin1(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile indice(QDir(dir).filePath(u"descargas.json"_s));
        QVERIFY(indice.open(QIODevice::WriteOnly));
        // 2 has no audio file; the entry without an id stops the reading.
        indice.write("[{\"id\":1},{\"id\":2},{\"id\":3},{\"title\":\"sin id\"},{\"id\":4}]");
        indice.close();
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        // Songs 1 and 3 remain. Song 4 has its audio file but comes after the entry without an id,
        // so it is not read.
        QCOMPARE(d.canciones().size(), 2);
        QVERIFY(d.descargada(1));
        QVERIFY(!d.descargada(2));
        QVERIFY(d.descargada(3));
        QVERIFY(!d.descargada(4));
        QVERIFY(d.rutaAudio(3));
        QVERIFY(!d.rutaAudio(2));
        QVERIFY(!d.rutaPortada(3));
        // The index as it was stays beside the one the next change writes.
        QFile copia(QDir(dir).filePath(u"descargas.json.ilegible"_s));
        QVERIFY(copia.open(QIODevice::ReadOnly));
        QVERIFY(copia.readAll().contains("sin id"));
    }

    void indiceCortadoSeGuarda()
    {
        const QString dir = Downloads::carpetaPorDefecto();
        QVERIFY(QDir().mkpath(dir));
        QFile::remove(QDir(dir).filePath(u"descargas.json.ilegible"_s));
        QFile audio(QDir(dir).filePath(u"7.mp3"_s));
        QVERIFY(audio.open(QIODevice::WriteOnly));
        QFile indice(QDir(dir).filePath(u"descargas.json"_s));
        QVERIFY(indice.open(QIODevice::WriteOnly));
        // The text breaks off inside the second entry. Unlike an entry without an id, this is not
        // valid JSON, so not even the complete song 7 is loaded.
        const QByteArray cortado = "[{\"id\":7,\"title\":\"Uno\"},{\"id\":8,\"ti";
        indice.write(cortado);
        indice.close();
        Downloads d(nullptr);
        pruebas::esperar(d.cargar());
        QVERIFY(d.canciones().isEmpty());
        QFile copia(QDir(dir).filePath(u"descargas.json.ilegible"_s));
        QVERIFY(copia.open(QIODevice::ReadOnly));
        QCOMPARE(copia.readAll(), cortado);
        copia.close();

        // A whole index leaves no copy.
        QVERIFY(QFile::remove(copia.fileName()));
        // Same audio file, now with a well-formed index, so a different result can only come from
        // the index.
        QVERIFY(indice.open(QIODevice::WriteOnly | QIODevice::Truncate));
        indice.write("[{\"id\":7,\"title\":\"Uno\"}]");
        indice.close();
        Downloads e(nullptr);
        pruebas::esperar(e.cargar());
        QVERIFY(e.descargada(7));
        QVERIFY(!copia.exists());
    }
};

// The tests need an event loop for the network but no display.
QTEST_GUILESS_MAIN(PruebaDownloads)
#include "prueba_downloads.moc"
