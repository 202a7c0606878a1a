/*
 * Checks the logic behind the collection screens without any window: filtering, sorting, numbering
 * and the info line in ModeloColeccion, and the drag arithmetic in ModeloReorden. Nearly
 * everything runs on the same four songs from catalogo(), so expected results are written as lists
 * of their ids. The reorder cases share one data table, which ties the final order, the model's
 * row moves and the preview shown during a drag to the same answers. Model tester objects watch
 * the models while they change, so a wrong signal fails the case even if the data ends up right.
 */
#include "datos_prueba.h"
#include "ui/screens/coleccion/modelo_coleccion.h"
#include "ui/screens/coleccion/modelo_reorden.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using nlohmann::json;

namespace {

// extra is merged last, so its keys would replace the basic ones. It defaults to an empty object
// because json::update throws on a null argument. Keys not given stay absent from the JSON, which
// is how song 3 comes to have no duration.
Song cancion(qint64 id, const char *titulo, const char *artista = "", json extra = json::object())
{
    json o = {{"id", id}, {"title", titulo}, {"artist", artista}};
    o.update(extra);
    return Song::fromJson(o);
}

// A small catalogue with accents, ties and missing durations.
QList<Song> catalogo()
{
    return {
        cancion(1, "Zafiro", "Aimer", {{"duration", 200}, {"plays", 5}, {"work", "Brisa"}}),
        cancion(2, "ámbar", "LiSA", {{"duration", 100}, {"plays", 50}}),
        cancion(3, "Alba", "", {{"plays", 20}, {"work", "Lumen"}}),
        cancion(4, "brillo", "aimer", {{"duration", 150}, {"plays", 20}}),
    };
}

} // namespace

class PruebaColeccion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void visibles_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QList<qint64>>("esperado");
        // "propio" is the collection's own order, the baseline that the other sort keys are
        // compared with.
        QTest::newRow("propio") << QString() << u"propio"_s << QList<qint64> {1, 2, 3, 4};
        // Code units after lower-casing: "á" sorts after every plain letter.
        QTest::newRow("título") << QString() << u"titulo"_s << QList<qint64> {3, 4, 1, 2};
        // Subtitle: artist, else the work ("Lumen" for song 3).
        QTest::newRow("artista") << QString() << u"artista"_s << QList<qint64> {1, 4, 2, 3};
        // Most played first: 50, 20, 20, 5. Songs 3 and 4 tie at 20 and keep their own order, so
        // the sort has to be stable.
        QTest::newRow("escuchas") << QString() << u"escuchas"_s << QList<qint64> {2, 3, 4, 1};
        // Without duration counts as 0.
        QTest::newRow("duración") << QString() << u"duracion"_s << QList<qint64> {3, 2, 4, 1};
        QTest::newRow("filtro por artista sin mayúsculas")
            << u"  AIMER "_s << u"propio"_s << QList<qint64> {1, 4};
        QTest::newRow("filtro por obra") << u"lumen"_s << u"propio"_s << QList<qint64> {3};
        QTest::newRow("filtro que cruza campos") << u"zafiro aimer"_s << u"propio"_s << QList<qint64> {1};
        // Songs 1 and 4 match the filter; their durations of 200 and 150 then put 4 first.
        QTest::newRow("filtro y orden") << u"aimer"_s << u"duracion"_s << QList<qint64> {4, 1};
        QTest::newRow("nada coincide") << u"xyz"_s << u"propio"_s << QList<qint64> {};
        QTest::newRow("solo blancos no filtra") << u"   "_s << u"propio"_s << QList<qint64> {1, 2, 3, 4};
    }
    void visibles()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, orden);
        QFETCH(QList<qint64>, esperado);
        QCOMPARE(pruebas::ids(ModeloColeccion::_visibles(catalogo(), filtro, orden)), esperado);
    }

    void modeloConNumerosYLineaInfo()
    {
        ModeloColeccion m;
        QAbstractItemModelTester probador(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setNumerada(true);
        m.setCanciones(catalogo());
        QCOMPARE(m.rowCount(), 4);
        QCOMPARE(m.roleNames().value(ModeloColeccion::NumeroRol), QByteArray("numero"));
        // The number shown counts from 1 while the position counts from 0, so the third row gives
        // 3 and 2.
        QCOMPARE(m.data(m.index(2), ModeloColeccion::NumeroRol), QVariant(3));
        QCOMPARE(m.data(m.index(2), ModeloColeccion::PosicionRol), QVariant(2));
        QCOMPARE(m.data(m.index(2), ModeloColeccion::CancionRol).value<Song>().id(), 3);
        // The durations add up to 200 + 100 + 0 + 150 = 450 s, or 7.5 minutes, and the line shows
        // whole minutes rounded down.
        QCOMPARE(m.lineaInfo(u"Brisa · 2024"_s), u"Brisa · 2024 · 4 canciones · 7 min"_s);

        // Numbers go with a filter or another sort key, and come back.
        m.setFiltro(u"aimer"_s);
        QVERIFY(!m.data(m.index(0), ModeloColeccion::NumeroRol).isValid());
        m.setFiltro(QString());
        m.setOrden(u"titulo"_s);
        QVERIFY(!m.data(m.index(0), ModeloColeccion::NumeroRol).isValid());
        m.setOrden(u"propio"_s);
        QCOMPARE(m.data(m.index(0), ModeloColeccion::NumeroRol), QVariant(1));
        // A blank filter hides no rows, as the visibles cases show, yet it still removes the
        // numbers: they depend on the filter text being empty, not on what it matches.
        m.setFiltro(u" "_s);
        QVERIFY(!m.data(m.index(0), ModeloColeccion::NumeroRol).isValid());
        m.setFiltro(QString());

        // Count and length follow the filter; no length for 0 seconds.
        m.setFiltro(u"alba"_s);
        QCOMPARE(m.lineaInfo(QString()), u"1 canción"_s);
        m.setFiltro(u"xyz"_s);
        QCOMPARE(m.lineaInfo(QString()), u"0 canciones"_s);
        QCOMPARE(m.cuerpo(), u"sinCoincidencias"_s);
        m.setFiltro(QString());
        QCOMPARE(m.cuerpo(), u"canciones"_s);

        // An empty collection with a blank filter still reads as no match.
        m.setCanciones({});
        QCOMPARE(m.cuerpo(), u"vacio"_s);
        m.setFiltro(u"  "_s);
        QCOMPARE(m.cuerpo(), u"sinCoincidencias"_s);
    }

    void recargarConLasMismasFilasNoReinicia()
    {
        ModeloColeccion m;
        QAbstractItemModelTester probador(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setCanciones(catalogo());
        // The spies are attached after the first fill, so that reset is not counted.
        QSignalSpy reinicios(&m, &QAbstractItemModel::modelReset);
        QSignalSpy cambios(&m, &QAbstractItemModel::dataChanged);
        // Equal rows must be announced as changed data, not as a reset, because a reset makes an
        // attached view throw away its rows and start over. Dropping the first song below does
        // change the rows, and there a reset is expected.
        m.setCanciones(catalogo());
        QCOMPARE(reinicios.count(), 0);
        QCOMPARE(cambios.count(), 1);
        m.setCanciones(catalogo().mid(1));
        QCOMPARE(reinicios.count(), 1);
        // An unknown sort key is refused.
        m.setOrden(u"otra"_s);
        QCOMPARE(m.orden(), u"propio"_s);
    }

    void moverAHueco_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("g");
        QTest::addColumn<QList<qint64>>("esperado");
        // Gaps are numbered from 0, above the first row, to 4, below the last, and refer to the
        // list before the move. Taking song 1 out of row 0 shifts the rest up, so gap 3 becomes
        // index 2. For the same reason, gaps p and p + 1 both leave the order as it was.
        QTest::newRow("primera al hueco 3") << 0 << 3 << QList<qint64> {2, 3, 1, 4};
        QTest::newRow("última al hueco 0") << 3 << 0 << QList<qint64> {4, 1, 2, 3};
        QTest::newRow("al final") << 0 << 4 << QList<qint64> {2, 3, 4, 1};
        QTest::newRow("a su propio hueco") << 1 << 1 << QList<qint64> {1, 2, 3, 4};
        QTest::newRow("al hueco siguiente") << 1 << 2 << QList<qint64> {1, 2, 3, 4};
        QTest::newRow("fuera de la lista") << 5 << 0 << QList<qint64> {1, 2, 3, 4};
    }
    void moverAHueco()
    {
        QFETCH(int, p);
        QFETCH(int, g);
        QFETCH(QList<qint64>, esperado);
        QCOMPARE(pruebas::ids(ModeloReorden::moverAHueco(catalogo(), p, g)), esperado);

        // The model moves its rows the same way.
        ModeloReorden m;
        // Lives through the move so that the row signals are checked as well as the final list.
        QAbstractItemModelTester probador(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.empezarCon(catalogo());
        m.mover(p, g);
        QCOMPARE(pruebas::ids(m.lista()), esperado);
    }

    // While the row hangs over the gap, the rows that stand aside show the
    // order the drop will give: every place taken once, the dragged row's
    // place left free for it.
    void apartar_data() { moverAHueco_data(); }
    void apartar()
    {
        QFETCH(int, p);
        QFETCH(int, g);
        QFETCH(QList<qint64>, esperado);
        const QList<Song> lista = catalogo();
        // The out-of-range case of the shared table has no row to drag, and lista.at(p) needs a
        // valid index.
        if (p >= lista.size())
            return;
        // 0 marks a free place, which works because no song in the catalogue has that id.
        QList<qint64> dibujada(lista.size(), 0);
        // For p = 0 and g = 3 the dragged song lands in place 2. Rows 1 and 2 must then move up by
        // one and row 3 stay put, which draws 2, 3, 1, 4.
        const int destino = p < g ? g - 1 : g;
        dibujada[destino] = lista.at(p).id();
        for (int i = 0; i < lista.size(); ++i) {
            if (i == p)
                continue;
            const int lugar = i + ModeloReorden::apartar(i, p, g);
            // A taken place means that two rows would be drawn over each other; the message gives
            // the index of the second one.
            QVERIFY2(dibujada.at(lugar) == 0, qPrintable(QString::number(i)));
            dibujada[lugar] = lista.at(i).id();
        }
        QCOMPARE(dibujada, esperado);
        // Nothing stands aside before a drag or for the dragged row itself.
        QCOMPARE(ModeloReorden::apartar(0, -1, -1), 0);
        QCOMPARE(ModeloReorden::apartar(p, p, g), 0);
    }

    void huecoDe_data()
    {
        QTest::addColumn<qreal>("centro");
        QTest::addColumn<int>("hueco");
        // The cases use four rows 60 high. The expected gap is the nearest row boundary: 125 is
        // closer to 120 than to 180, so gap 2. A centre of 30 lies halfway between 0 and 60 and
        // goes to the later gap, 1. Positions beyond either end are held to 0 and 4.
        QTest::newRow("above the list") << -80.0 << 0;
        QTest::newRow("first row's centre") << 30.0 << 1;
        QTest::newRow("just past a boundary") << 61.0 << 1;
        QTest::newRow("between the second and third") << 125.0 << 2;
        QTest::newRow("below the list") << 900.0 << 4;
    }
    void huecoDe()
    {
        QFETCH(qreal, centro);
        QFETCH(int, hueco);
        QCOMPARE(ModeloReorden::huecoDe(centro, 60, 4), hueco);
    }
};

// Runs without an application object, so nothing here may depend on an event loop; the signal
// counts are read straight after each call.
QTEST_APPLESS_MAIN(PruebaColeccion)
#include "prueba_coleccion.moc"
