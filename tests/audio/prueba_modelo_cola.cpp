// The queue panel's rows as the handler keeps them: the smallest model
// change for each queue operation, and rows that always match the queue.
#include "almacen/almacen.h"
#include "audio/handler/modelo_cola.h"
#include "audio/handler/music_handler.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "reloj_falso.h"
#include "reproductor_falso.h"

#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Cambio = ModeloCola::Cambio;

namespace {

// Songs are built through fromJson from a fixed length and an id that also goes into the title and
// the address. Two calls with the same id give equal songs, which is how the tests queue a copy.
Song cancion(qint64 id)
{
    nlohmann::json o {{"id", id}, {"title", "Canción " + std::to_string(id)}, {"duration", 200},
        {"url", "http://prueba/" + std::to_string(id) + ".mp3"}};
    return Song::fromJson(o);
}

// Keeps the order given and any repeats, so {1, 7, 2, 7} gives a queue with song 7 in two places.
QList<Song> lista(const QList<qint64> &ids)
{
    QList<Song> l;
    for (qint64 id : ids)
        l.append(cancion(id));
    return l;
}

// The handler is declared last because members are destroyed in reverse order: it goes first,
// while the clock and the downloads it was built with still exist.
struct Banco {
    pruebas::RelojFalso reloj;
    Downloads descargas {nullptr};
    std::unique_ptr<MusicHandler> h;
    Banco()
    {
        h = std::make_unique<MusicHandler>(descargas, std::make_unique<pruebas::ReproductorFalso>(), reloj);
    }
};

// What the model announced, by kind.
struct Registro {
    // A spy counts from the moment it is built, so a Registro made after the queue is loaded
    // leaves out the changes of the setup.
    QSignalSpy insertadas, quitadas, movidas, reinicios, datos;
    explicit Registro(QAbstractItemModel *m)
        : insertadas(m, &QAbstractItemModel::rowsInserted), quitadas(m, &QAbstractItemModel::rowsRemoved),
          movidas(m, &QAbstractItemModel::rowsMoved), reinicios(m, &QAbstractItemModel::modelReset),
          datos(m, &QAbstractItemModel::dataChanged)
    {
    }
    // Names each kind of change once, however many signals came, and in the fixed order of these
    // checks rather than the order of arrival. Replacing a list removes rows first and inserts
    // later, yet reads "insertar+quitar". Changes of data are spied on but do not appear in the
    // text.
    QString tipo() const
    {
        QStringList t;
        if (!insertadas.isEmpty())
            t << u"insertar"_s;
        if (!quitadas.isEmpty())
            t << u"quitar"_s;
        if (!movidas.isEmpty())
            t << u"mover"_s;
        if (!reinicios.isEmpty())
            t << u"reiniciar"_s;
        return t.isEmpty() ? u"nada"_s : t.join(u'+');
    }
};

} // namespace

// Checks the model in two layers: first the pure comparison of two id lists, then the rows seen
// through a real handler. Throughout, row f is the song at queue position indice() + 1 + f.
class PruebaModeloCola : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests, so that standard paths already point to the test locations when
    // a handler is built and the user's own files are left alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cambioEntre_data()
    {
        QTest::addColumn<QList<qint64>>("antes");
        QTest::addColumn<QList<qint64>>("despues");
        QTest::addColumn<int>("tipo");
        // desde is the first row touched, cuantos the number of rows inserted or removed, and
        // hasta the target of a move. A field that a kind does not use is expected to be 0.
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("cuantos");
        QTest::addColumn<int>("hasta");
        using L = QList<qint64>;
        QTest::newRow("igual") << L {1, 2, 3} << L {1, 2, 3} << int(Cambio::Nada) << 0 << 0 << 0;
        QTest::newRow("ambas vacías") << L {} << L {} << int(Cambio::Nada) << 0 << 0 << 0;
        QTest::newRow("desde vacía") << L {} << L {1, 2} << int(Cambio::Insertar) << 0 << 2 << 0;
        QTest::newRow("hasta vacía") << L {1, 2} << L {} << int(Cambio::Quitar) << 0 << 2 << 0;
        QTest::newRow("la primera se va (siguiente canción)")
            << L {1, 2, 3} << L {2, 3} << int(Cambio::Quitar) << 0 << 1 << 0;
        QTest::newRow("tres primeras se van")
            << L {1, 2, 3, 4} << L {4} << int(Cambio::Quitar) << 0 << 3 << 0;
        QTest::newRow("una del medio") << L {1, 2, 3} << L {1, 3} << int(Cambio::Quitar) << 1 << 1 << 0;
        QTest::newRow("la última") << L {1, 2, 3} << L {1, 2} << int(Cambio::Quitar) << 2 << 1 << 0;
        QTest::newRow("al principio") << L {2, 3} << L {9, 2, 3} << int(Cambio::Insertar) << 0 << 1 << 0;
        QTest::newRow("al final") << L {2, 3} << L {2, 3, 9} << int(Cambio::Insertar) << 2 << 1 << 0;
        // hasta is the row's index in the finished list: song 1 goes from 0 to 2 in {2, 3, 1, 4}.
        // Qt's own beginMoveRows would want 3 here, the row it is put in front of.
        QTest::newRow("baja la primera dos sitios")
            << L {1, 2, 3, 4} << L {2, 3, 1, 4} << int(Cambio::Mover) << 0 << 0 << 2;
        QTest::newRow("sube la última al principio")
            << L {1, 2, 3, 4} << L {4, 1, 2, 3} << int(Cambio::Mover) << 3 << 0 << 0;
        // A swap of neighbours can be told as 0 to 1 or as 1 to 0; the first form is the one
        // expected.
        QTest::newRow("intercambio de vecinas")
            << L {1, 2, 3} << L {2, 1, 3} << int(Cambio::Mover) << 0 << 0 << 1;
        // No single insertion, removal or move turns 1 2 3 4 into 3 1 4 2, so the whole model is
        // reset.
        QTest::newRow("mezcla") << L {1, 2, 3, 4} << L {3, 1, 4, 2} << int(Cambio::Reiniciar) << 0 << 0 << 0;
        QTest::newRow("otra lista") << L {1, 2} << L {5, 6, 7} << int(Cambio::Reiniciar) << 0 << 0 << 0;
        // Two copies of a song: the change is still the smallest one.
        QTest::newRow("copia quitada") << L {7, 2, 7} << L {2, 7} << int(Cambio::Quitar) << 0 << 1 << 0;
        // Taking out either 7 gives the same list. The common start {7} is matched first, so the
        // row reported is 1, not 0.
        QTest::newRow("copias vecinas") << L {7, 7, 2} << L {7, 2} << int(Cambio::Quitar) << 1 << 1 << 0;
    }
    void cambioEntre()
    {
        QFETCH(QList<qint64>, antes);
        QFETCH(QList<qint64>, despues);
        QFETCH(int, tipo);
        QFETCH(int, desde);
        QFETCH(int, cuantos);
        QFETCH(int, hasta);
        const Cambio c = ModeloCola::cambioEntre(antes, despues);
        QCOMPARE(int(c.tipo), tipo);
        // For no change and for a reset the kind is the whole answer, so the row numbers are not
        // compared.
        if (c.tipo != Cambio::Nada && c.tipo != Cambio::Reiniciar) {
            QCOMPARE(c.desde, desde);
            QCOMPARE(c.cuantos, cuantos);
            QCOMPARE(c.hasta, hasta);
        }
    }

    // Each queue operation through the handler: the rows announce the
    // smallest change, and end as the songs after the current one with
    // their places and keys.
    void operaciones_data()
    {
        // Each operation is a short command, a name and up to two numbers, that the test body
        // splits and runs. The numbers are queue positions, not rows: the queue is 1 to 7 with
        // position 2 playing, so the rows are songs 4 5 6 7.
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("anunciado");
        QTest::newRow("moverEnCola hacia abajo") << u"mover 3 5"_s << u"mover"_s;
        QTest::newRow("moverEnCola hacia arriba") << u"mover 5 3"_s << u"mover"_s;
        // Song 6 lands before the current one, which shifts to position 3. For the rows this is a
        // removal: 4 5 7 remain.
        QTest::newRow("moverEnCola delante de la actual") << u"mover 5 0"_s << u"quitar"_s;
        QTest::newRow("quitarDeCola de las siguientes") << u"quitar 4"_s << u"quitar"_s;
        // The songs after the current one stay the same; only their positions drop by one, which
        // is a change of data and not of rows.
        QTest::newRow("quitarDeCola de las anteriores") << u"quitar 0"_s << u"nada"_s;
        QTest::newRow("quitarDeCola de la actual") << u"quitar 2"_s << u"nada"_s;
        QTest::newRow("siguiente canción") << u"siguiente"_s << u"quitar"_s;
        // Playback is still at the start of song 3, so the skip really goes back to song 2, and
        // song 3 becomes the first row.
        QTest::newRow("anterior canción") << u"anterior"_s << u"insertar"_s;
        // Jumping from position 2 to 5 takes songs 4, 5 and 6 away in one removal and leaves only
        // song 7.
        QTest::newRow("reproducirDeCola más adelante") << u"desdeCola 5"_s << u"quitar"_s;
        QTest::newRow("anadirSiguiente") << u"anadirSiguiente"_s << u"insertar"_s;
        QTest::newRow("anadirAlFinal") << u"anadirAlFinal"_s << u"insertar"_s;
        QTest::newRow("vaciarCola") << u"vaciar"_s << u"quitar"_s;
        // The new list is published before its song loads: the old rows go, then
        // the new ones come, in the same turn of the event loop.
        QTest::newRow("otra lista") << u"otraLista"_s << u"insertar+quitar"_s;
    }
    void operaciones()
    {
        QFETCH(QString, operacion);
        QFETCH(QString, anunciado);
        Banco b;
        pruebas::esperar(b.h->reproducirLista(lista({1, 2, 3, 4, 5, 6, 7}), u"Prueba"_s, 2));
        ModeloCola *m = b.h->siguientes();
        // Qt's tester listens to the model's signals and fails the test if they do not agree with
        // the rows, so it must be attached before the operation runs.
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Registro r(m);

        // "mover 3 5" gives op "mover", x 3 and y 5; numbers left out become 0. A new operation
        // needs its own branch below, since an unknown name would leave the queue untouched.
        const QStringList partes = operacion.split(u' ');
        const QString op = partes.at(0);
        const int x = partes.size() > 1 ? partes.at(1).toInt() : 0;
        const int y = partes.size() > 2 ? partes.at(2).toInt() : 0;
        if (op == u"mover")
            b.h->moverEnCola(x, y);
        else if (op == u"quitar")
            b.h->quitarDeCola(x);
        else if (op == u"siguiente")
            pruebas::esperar(b.h->skipToNext());
        else if (op == u"anterior")
            pruebas::esperar(b.h->skipToPrevious());
        else if (op == u"desdeCola")
            pruebas::esperar(b.h->reproducirDeCola(x));
        else if (op == u"anadirSiguiente")
            b.h->anadirSiguiente(cancion(50));
        else if (op == u"anadirAlFinal")
            b.h->anadirAlFinal(cancion(50));
        else if (op == u"vaciar")
            b.h->vaciarCola();
        else if (op == u"otraLista")
            pruebas::esperar(b.h->reproducirLista(lista({8, 9, 10}), u"Otra"_s, 0));

        QCOMPARE(r.tipo(), anunciado);
        const QList<Song> &cola = b.h->cola();
        const int i = b.h->indice();
        // After "desdeCola 5" this is 7 - 5 - 1 = 1 row.
        QCOMPARE(m->rowCount(), int(cola.size()) - i - 1);
        QCOMPARE(m->cuenta(), m->rowCount());
        for (int f = 0; f < m->rowCount(); ++f) {
            const QModelIndex ix = m->index(f);
            const int pos = i + 1 + f;
            QCOMPARE(m->data(ix, ModeloCola::CancionRol).value<Song>().id(), cola.at(pos).id());
            QCOMPARE(m->data(ix, ModeloCola::PosicionRol).toInt(), pos);
            // The key is made from the song and its position, so a row that shifted without being
            // updated fails here.
            QCOMPARE(m->data(ix, ModeloCola::ClaveRol).toString(), ModeloCola::clave(cola.at(pos).id(), pos));
        }
    }

    // A song queued twice is two rows with their own keys, and removing one
    // copy removes that row, not the other.
    void copiasSonDosFilas()
    {
        Banco b;
        // Song 1 plays at position 0, so rows 0, 1 and 2 are positions 1, 2 and 3: songs 7, 2 and
        // 7.
        pruebas::esperar(b.h->reproducirLista(lista({1, 7, 2, 7}), u"Prueba"_s, 0));
        ModeloCola *m = b.h->siguientes();
        QCOMPARE(m->data(m->index(0), ModeloCola::ClaveRol).toString(), u"cola-7-1"_s);
        QCOMPARE(m->data(m->index(2), ModeloCola::ClaveRol).toString(), u"cola-7-3"_s);
        QSignalSpy quitadas(m, &QAbstractItemModel::rowsRemoved);
        b.h->quitarDeCola(3);
        QCOMPARE(quitadas.size(), 1);
        // The arguments of rowsRemoved are parent, first and last. Queue position 3 was row 2.
        QCOMPARE(quitadas.at(0).at(1).toInt(), 2);
        QCOMPARE(m->rowCount(), 2);
        b.h->quitarDeCola(1);
        QCOMPARE(quitadas.at(1).at(1).toInt(), 0);
        // With both copies gone, song 2 has moved up from position 2 to 1, and its key with it.
        QCOMPARE(m->data(m->index(0), ModeloCola::ClaveRol).toString(), u"cola-2-1"_s);
    }

    // Keys follow the queue positions: a row taken out renames the ones
    // after it, and only those.
    void clavesSiguenLaPosicion()
    {
        Banco b;
        pruebas::esperar(b.h->reproducirLista(lista({1, 2, 3, 4, 5}), u"Prueba"_s, 0));
        ModeloCola *m = b.h->siguientes();
        QSignalSpy datos(m, &QAbstractItemModel::dataChanged);
        // Takes out song 3, which was row 1. Songs 4 and 5 become rows 1 and 2 and drop from
        // positions 3 and 4 to 2 and 3, while song 2 in row 0 keeps its key.
        b.h->quitarDeCola(2);
        // One signal covers the whole run of renamed rows; its first two arguments are the first
        // and last index.
        QCOMPARE(datos.size(), 1);
        QCOMPARE(datos.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(datos.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(m->data(m->index(1), ModeloCola::ClaveRol).toString(), u"cola-4-2"_s);
    }
};

QTEST_GUILESS_MAIN(PruebaModeloCola)
#include "prueba_modelo_cola.moc"
