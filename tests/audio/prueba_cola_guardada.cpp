// The saved queue: its text, what a text reads as (up to the first part
// that does not read), a text written by the program's earlier builds, and
// saving through the store, now and every 15 s.
#include "almacen/almacen.h"
#include "audio/handler/cola_guardada.h"
#include "datos_prueba.h"
#include "esperar.h"
#include "reloj_falso.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pruebas::RelojFalso;
using ms = std::chrono::milliseconds;
using Lectura = ColaGuardada::Lectura;

namespace {

// What the program wrote for a queue of three songs (the first with every
// field, the second with quotes and accents and none of the optional
// fields), the second current, 61.234 s in, with a label.
const char *const escritaAntes = //
    "{\"songs\":[{\"id\":7,\"title\":\"Primera\",\"artist\":\"Ana\",\"cover\":\"http://prueba/c/"
    "7.jpg\",\"url\":\"http://prueba/"
    "7.mp3\",\"duration\":241,\"type\":\"cancion\",\"year\":1999,\"episode\":\"3\",\"work\":\"Obra\","
    "\"workId\":12,\"color\":\"#112233\",\"albumId\":5,\"plays\":40,\"favorites\":3},"
    "{\"id\":8,\"title\":\"Canción «dos» \\\"comillas\\\" "
    "ñ\",\"artist\":\"\",\"cover\":null,\"url\":\"http://prueba/"
    "8.mp3\",\"duration\":null,\"type\":\"other\",\"year\":null,\"episode\":null,\"work\":null,\"workId\":"
    "null,\"color\":null,\"albumId\":null,\"plays\":0,\"favorites\":0},"
    "{\"id\":9,\"title\":\"Tercera\",\"artist\":\"\",\"cover\":null,\"url\":\"http://prueba/"
    "9.mp3\",\"duration\":60,\"type\":\"other\",\"year\":null,\"episode\":null,\"work\":null,\"workId\":null,"
    "\"color\":null,\"albumId\":null,\"plays\":0,\"favorites\":0}],\"index\":1,\"pos\":61234,\"origen\":"
    "\"Radio de «Ñu» / 2\"}";

// Goes through the same JSON reading as real songs, with just an id, a title and a URL; the other
// fields stay at what fromJson gives when they are absent.
Song cancion(qint64 id)
{
    return Song::fromJson({{"id", id}, {"title", "Canción " + std::to_string(id)},
        {"url", "http://prueba/" + std::to_string(id)}});
}

// Ids run from 1 to n in order, so the song at index k has id k + 1. The window test relies on
// this to tell from the first saved id where the cut was made.
QList<Song> canciones(int n)
{
    QList<Song> l;
    for (int k = 1; k <= n; ++k)
        l.append(cancion(k));
    return l;
}

// The raw stored text, read without ColaGuardada so that a save can be checked apart from its
// parsing; nothing stored reads as an empty string.
QString leerAlmacen()
{
    return Almacen::i().leerTexto(u"cola"_s).value_or(QString());
}

} // namespace

// Needed for the optional label column of lectura_data, where no label differs from an empty one.
Q_DECLARE_METATYPE(std::optional<QString>)

class PruebaColaGuardada : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row too, so no case sees a queue saved by another.
    void init() { pruebas::vaciarAlmacen(); }

    // At most 50 songs before the current one and 149 after it.
    void ventana_data()
    {
        QTest::addColumn<int>("largo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<qint64>("primera");
        QTest::addColumn<int>("guardadas");
        QTest::addColumn<int>("indiceGuardado");
        // With index 300 the cut keeps indexes 250 to 449: the first id is 251, 200 songs remain
        // and the current one moves to 50. The saved index counts from the start of the cut, not
        // of the full queue.
        QTest::newRow("500 en 300") << 500 << 300 << qint64(251) << 200 << 50;
        QTest::newRow("10 en 2") << 10 << 2 << qint64(1) << 10 << 2;
        // Nothing follows the current song, and the unused room after it is not given to the songs
        // before it: indexes 149 to 199 make 51 songs.
        QTest::newRow("200 en 199") << 200 << 199 << qint64(150) << 51 << 50;
        QTest::newRow("300 en 0") << 300 << 0 << qint64(1) << 150 << 0;
        QTest::newRow("una") << 1 << 0 << qint64(1) << 1 << 0;
        // With no current song the index stays -1 and this short queue is kept whole.
        QTest::newRow("sin actual") << 3 << -1 << qint64(1) << 3 << -1;
    }
    void ventana()
    {
        QFETCH(int, largo);
        QFETCH(int, indice);
        QFETCH(qint64, primera);
        QFETCH(int, guardadas);
        QFETCH(int, indiceGuardado);
        const auto t = ColaGuardada::texto({canciones(largo), indice, 1500ms, u"Prueba"_s});
        QVERIFY(t);
        const nlohmann::json o = nlohmann::json::parse(t->toStdString());
        QCOMPARE(int(o["songs"].size()), guardadas);
        QCOMPARE(o["songs"][0]["id"].get<qint64>(), primera);
        QCOMPARE(o["index"].get<int>(), indiceGuardado);
        QCOMPARE(o["pos"].get<qint64>(), 1500);
        QCOMPARE(o["origen"].get<std::string>(), "Prueba");
    }

    // No text at all, rather than one with an empty list; guardarEnElAlmacen checks that saving
    // such a queue keeps the earlier one.
    void colaVaciaNoDaTexto() { QVERIFY(!ColaGuardada::texto({{}, -1, 0ms, std::nullopt})); }

    // Reading stops at the first part that does not read; what came before
    // it stays. -1 in a number column: left unset.
    void lectura_data()
    {
        // The rows fix the order of reading: songs, label, position, index. A bad label therefore
        // also leaves a valid position and index unset, while a bad index costs nothing but
        // itself.
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<int>("largo"); // -1: nothing read
        QTest::addColumn<std::optional<QString>>("origen");
        QTest::addColumn<int>("reanudarEn");
        QTest::addColumn<int>("indice");
        const QString dos =
            u"[{\"id\":1,\"url\":\"http://prueba/1.mp3\"},{\"id\":2,\"url\":\"http://prueba/2.mp3\"}]"_s;
        const std::optional<QString> sin;
        QTest::newRow("entera") << u"{\"songs\":%1,\"index\":1,\"pos\":500,\"origen\":\"Radio\"}"_s.arg(dos)
                                << 2 << std::optional(u"Radio"_s) << 500 << 1;
        // A whole-number index outside the list is brought to the nearest end: with two songs, 9
        // becomes 1 and -4 becomes 0.
        QTest::newRow("índice fuera")
            << u"{\"songs\":%1,\"index\":9,\"pos\":500,\"origen\":null}"_s.arg(dos) << 2 << sin << 500 << 1;
        QTest::newRow("índice negativo")
            << u"{\"songs\":%1,\"index\":-4,\"pos\":null}"_s.arg(dos) << 2 << sin << 0 << 0;
        // A missing or null position reads as 0 and reading goes on, unlike one of the wrong type;
        // a missing index stays unset.
        QTest::newRow("sin posición") << u"{\"songs\":%1,\"index\":0}"_s.arg(dos) << 2 << sin << 0 << 0;
        QTest::newRow("sin índice") << u"{\"songs\":%1,\"pos\":0}"_s.arg(dos) << 2 << sin << 0 << -1;
        // Numbers in quotes or with decimals are not converted, even where the value would be in
        // range.
        QTest::newRow("índice texto") << u"{\"songs\":%1,\"index\":\"1\"}"_s.arg(dos) << 2 << sin << 0 << -1;
        QTest::newRow("índice con decimales")
            << u"{\"songs\":%1,\"index\":1.5}"_s.arg(dos) << 2 << sin << 0 << -1;
        QTest::newRow("posición texto")
            << u"{\"songs\":%1,\"index\":1,\"pos\":\"9\"}"_s.arg(dos) << 2 << sin << -1 << -1;
        QTest::newRow("posición con decimales")
            << u"{\"songs\":%1,\"index\":1,\"pos\":2.5}"_s.arg(dos) << 2 << sin << -1 << -1;
        QTest::newRow("origen no es texto")
            << u"{\"songs\":%1,\"index\":1,\"pos\":5,\"origen\":3}"_s.arg(dos) << 2 << sin << -1 << -1;
        // Without at least one readable song there is no result at all, whatever the other parts
        // hold.
        QTest::newRow("sin canciones") << u"{\"index\":0}"_s << -1 << sin << -1 << -1;
        QTest::newRow("canciones vacías") << u"{\"songs\":[],\"index\":0}"_s << -1 << sin << -1 << -1;
        QTest::newRow("canciones no es lista") << u"{\"songs\":{},\"index\":0}"_s << -1 << sin << -1 << -1;
        QTest::newRow("no es JSON") << u"{cola"_s << -1 << sin << -1 << -1;
        QTest::newRow("no es un objeto") << u"[1,2]"_s << -1 << sin << -1 << -1;
        QTest::newRow("canción sin id")
            << u"{\"songs\":[{\"title\":\"x\"}],\"index\":0}"_s << -1 << sin << -1 << -1;
    }
    void lectura()
    {
        QFETCH(QString, guardado);
        QFETCH(int, largo);
        QFETCH(std::optional<QString>, origen);
        QFETCH(int, reanudarEn);
        QFETCH(int, indice);
        const std::optional<Lectura> l = ColaGuardada::leerTexto(guardado);
        QCOMPARE(l.has_value(), largo >= 0);
        // Rows that expect nothing end here, as the checks below dereference the result.
        if (!l)
            return;
        QCOMPARE(l->canciones.size(), largo);
        QCOMPARE(l->origen, origen);
        // Zero is a real position, so the column marks an unset one with -1, turned here into an
        // empty optional.
        QCOMPARE(l->reanudarEn, reanudarEn < 0 ? std::nullopt : std::optional(ms(reanudarEn)));
        QCOMPARE(l->indice, indice < 0 ? std::nullopt : std::optional(indice));
    }

    // A queue that earlier builds saved in the store reads back whole, and
    // the same queue is written today as the very same text.
    void textoDeAntes()
    {
        // Written straight to the store, so the reading is tested on the old text and not on
        // something guardar has just produced.
        pruebas::esperar(Almacen::i().ponerTexto(u"cola"_s, QString::fromUtf8(escritaAntes)));
        RelojFalso reloj;
        ColaGuardada g(reloj, [] { return ColaGuardada::Estado {}; });
        g.usarAlmacen(&Almacen::i());
        const std::optional<Lectura> l = g.leer();
        QVERIFY(l);
        QCOMPARE(pruebas::ids(l->canciones), (QList<qint64> {7, 8, 9}));
        const Song &primera = l->canciones.at(0);
        QCOMPARE(primera.title(), u"Primera"_s);
        QCOMPARE(primera.artist(), u"Ana"_s);
        QCOMPARE(primera.cover(), std::optional(u"http://prueba/c/7.jpg"_s));
        QCOMPARE(primera.duration(), std::optional<qint64>(241));
        QCOMPARE(primera.work(), std::optional(u"Obra"_s));
        QCOMPARE(primera.workId(), std::optional<qint64>(12));
        QCOMPARE(primera.year(), std::optional<qint64>(1999));
        QCOMPARE(l->canciones.at(1).title(), u"Canción «dos» \"comillas\" ñ"_s);
        QVERIFY(!l->canciones.at(1).duration());
        QCOMPARE(l->origen, std::optional(u"Radio de «Ñu» / 2"_s));
        QCOMPARE(l->reanudarEn, std::optional(61234ms));
        QCOMPARE(l->indice, std::optional(1));
        // The optionals can be dereferenced because the comparisons above have already returned if
        // either was empty.
        const auto hoy = ColaGuardada::texto({l->canciones, *l->indice, *l->reanudarEn, l->origen});
        // An exact comparison, so a change in key order, in how accents are written, or in writing
        // null for unset fields makes it fail.
        QCOMPARE(hoy, std::optional(QString::fromUtf8(escritaAntes)));
    }

    // Through the store: nothing before it is given, an empty queue leaves
    // the stored one, and the periodic save writes the queue as it is then.
    void guardarEnElAlmacen()
    {
        RelojFalso reloj;
        // The function given to ColaGuardada captures this by reference, so each assignment below
        // changes what the next save sees.
        ColaGuardada::Estado estado {canciones(3), 1, 0ms, std::nullopt};
        ColaGuardada g(reloj, [&] { return estado; });
        // With no store set yet, guardar has nowhere to write and leer returns nothing.
        g.guardar();
        QVERIFY(leerAlmacen().isEmpty());
        QVERIFY(!g.leer());

        g.usarAlmacen(&Almacen::i());
        g.guardar();
        QCOMPARE(g.leer()->indice, std::optional(1));
        const QString primera = leerAlmacen();

        estado = {{}, -1, 0ms, std::nullopt};
        g.guardar();
        QCOMPARE(leerAlmacen(), primera);

        // Changing the state writes nothing by itself; the stored text must still be the first one
        // until a save happens.
        estado = {canciones(4), 2, 7s, u"Mix"_s};
        reloj.avanzar(20s);
        QCOMPARE(leerAlmacen(), primera); // not every 15 s until asked
        g.guardarCadaRato();
        // One millisecond short of the period, which starts at guardarCadaRato; the 20 s that
        // passed before it do not count.
        reloj.avanzar(14999ms);
        QCOMPARE(leerAlmacen(), primera);
        reloj.avanzar(1ms);
        std::optional<Lectura> l = g.leer();
        QCOMPARE(l->canciones.size(), 4);
        QCOMPARE(l->reanudarEn, std::optional(7s));
        QCOMPARE(l->origen, std::optional(u"Mix"_s));
        // A second period with just the position changed shows that the save repeats and asks for
        // the state afresh each time.
        estado.posicion = 9s;
        reloj.avanzar(15s);
        QCOMPARE(g.leer()->reanudarEn, std::optional(9s));
    }
};

// A core application without a GUI is enough, as nothing here opens a window.
QTEST_GUILESS_MAIN(PruebaColaGuardada)
#include "prueba_cola_guardada.moc"
