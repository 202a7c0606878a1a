/*
 * Checks the texts, medals and sizes of ranking rows, and the paging, column count and subtitles
 * of the playlist explorer, without loading any QML. Most checks are tables whose rows give an
 * input and the exact result. Paging is checked differently: each row is a small script played
 * against a fresh PaginasExplorar, where the requests it hands out are kept and later answered,
 * failed or answered too late. No network is involved, because the script itself plays the part of
 * the service.
 */
#include "ui/screens/explorar_playlists/logica_explorar.h"
#include "ui/screens/explorar_playlists/paginas_explorar.h"
#include "ui/screens/rankings/logica_rankings.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

using namespace Qt::StringLiterals;
// Lets an optional score travel through QVariant as a column of test data; it has to stand at
// global scope, before the first use of the type.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The song's score as QML reads it.
QVariant puntosDe(const Song &s)
{
    // Read through the meta-object rather than a C++ getter, so the test gets the same QVariant a
    // view would, also when the song has no score.
    const QMetaObject &m = Song::staticMetaObject;
    return m.property(m.indexOfProperty("score")).readOnGadget(&s);
}

} // namespace

// The decisions of the rankings screen and of the playlist explorer.
class PruebaLogicaRankings : public QObject {
    Q_OBJECT

    using P = PaginasExplorar;

private Q_SLOTS:
    void infoFila_data()
    {
        QTest::addColumn<QString>("grafica");
        QTest::addColumn<std::optional<double>>("puntos");
        QTest::addColumn<QString>("texto");
        // An absent score is not the same everywhere: week and favorites show it as 0, while
        // rating says "Sin valorar".
        const std::optional<double> nada;
        QTest::newRow("semana") << u"week"_s << std::optional(12.0) << u"12 esta semana"_s;
        // Halves go up for positive scores: 12.5 gives 13, while 12.49 stays at 12.
        QTest::newRow("semana redondea hacia arriba")
            << u"week"_s << std::optional(12.5) << u"13 esta semana"_s;
        QTest::newRow("semana redondea hacia abajo")
            << u"week"_s << std::optional(12.49) << u"12 esta semana"_s;
        QTest::newRow("semana sin puntos") << u"week"_s << nada << u"0 esta semana"_s;
        QTest::newRow("escuchas en miles") << u"plays"_s << std::optional(15320.0) << u"15.3K escuchas"_s;
        // The rounded value decides the unit: 999.5 counts as 1000 and reads "1K", with no ".0"
        // after it.
        QTest::newRow("escuchas redondeadas a miles")
            << u"plays"_s << std::optional(999.5) << u"1K escuchas"_s;
        QTest::newRow("escuchas en millones")
            << u"plays"_s << std::optional(2'300'000.0) << u"2.3M escuchas"_s;
        // Rounding half up would give -2 here; the rule is half away from zero, so -3.
        QTest::newRow("mitad negativa se aleja del cero")
            << u"plays"_s << std::optional(-2.5) << u"-3 escuchas"_s;
        // The value is held at the largest 64-bit integer, 9223372036854775807, which divided by a
        // million and rounded to one decimal gives 9223372036854.8.
        QTest::newRow("enorme no desborda")
            << u"plays"_s << std::optional(1e30) << u"9223372036854.8M escuchas"_s;
        QTest::newRow("favoritas") << u"favorites"_s << std::optional(41.0) << u"41 ♥"_s;
        QTest::newRow("favoritas sin puntos") << u"favorites"_s << nada << u"0 ♥"_s;
        QTest::newRow("nota con decimal") << u"rating"_s << std::optional(8.2) << u"★ 8.2"_s;
        // Ratings keep their decimal even when it is zero, unlike the thousands above.
        QTest::newRow("nota entera") << u"rating"_s << std::optional(9.0) << u"★ 9.0"_s;
        QTest::newRow("nota redondeada a una cifra") << u"rating"_s << std::optional(7.96) << u"★ 8.0"_s;
        QTest::newRow("nota sin puntos") << u"rating"_s << nada << u"Sin valorar"_s;
        // Not-a-number counts as no score, so it never reaches the text as a figure.
        QTest::newRow("nota no numérica") << u"rating"_s << std::optional(std::nan("")) << u"Sin valorar"_s;
    }
    void infoFila()
    {
        QFETCH(QString, grafica);
        QFETCH(std::optional<double>, puntos);
        QFETCH(QString, texto);
        QCOMPARE(LogicaRankings::infoFila(grafica, puntos), texto);
    }

    // What the view hands over: the song's score as QML reads it.
    void infoDesdeLaVista()
    {
        // The score 8.25 reads "8 escuchas", so the conversion from QVariant keeps the number and
        // the chart does the rounding. The second song has no score key at all and has to fall
        // back as an absent optional does.
        const Song con =
            Song::fromJson(nlohmann::json::parse("{\"id\": 1, \"title\": \"a\", \"score\": 8.25}"));
        const Song sin = Song::fromJson(nlohmann::json::parse("{\"id\": 2, \"title\": \"b\"}"));
        QCOMPARE(LogicaRankings::info(u"plays"_s, puntosDe(con)), u"8 escuchas"_s);
        QCOMPARE(LogicaRankings::info(u"rating"_s, puntosDe(sin)), u"Sin valorar"_s);
        QCOMPARE(LogicaRankings::info(u"week"_s, puntosDe(sin)), u"0 esta semana"_s);
    }

    void chipsYEtiquetas()
    {
        QCOMPARE(
            LogicaRankings::graficas(), (QStringList {u"week"_s, u"plays"_s, u"rating"_s, u"favorites"_s}));
        QStringList textos;
        for (const QVariant &c : LogicaRankings::chipsGraficas())
            textos << c.toMap().value(u"texto"_s).toString();
        // These labels follow the order of graficas(), so a chip and its chart key share the same
        // index.
        QCOMPARE(textos,
            (QStringList {u"Esta semana"_s, u"Más escuchadas"_s, u"Mejor valoradas"_s, u"Más favoritas"_s}));
        QStringList tipos;
        for (const QVariant &c : LogicaRankings::chipsTipos())
            tipos << c.toMap().value(u"clave"_s).toString();
        // No "special_theme" here.
        QCOMPARE(tipos, (QStringList {QString(), u"opening"_s, u"ending"_s, u"ost"_s, u"character_song"_s}));
        QCOMPARE(LogicaRankings::chipsTipos().at(0).toMap().value(u"texto"_s).toString(), u"Todo"_s);
        QCOMPARE(LogicaRankings::origen(u"rating"_s), u"Ranking · Mejor valoradas"_s);
        // Positions count from zero, while medals run from 1 to 3: index 2 gets medal 3, and from
        // index 3 on the 0 means none. The size of the place number changes at the same point,
        // from 22 to 16.
        QCOMPARE(LogicaRankings::medalla(0), 1);
        QCOMPARE(LogicaRankings::medalla(2), 3);
        QCOMPARE(LogicaRankings::medalla(3), 0);
        QCOMPARE(LogicaRankings::tamanoPuesto(2), 22);
        QCOMPARE(LogicaRankings::tamanoPuesto(3), 16);
    }

    // The explorer's pages, step by step: each row is a script of events
    // and the state it leaves. Events: "m" next page (with the page it
    // must ask for, or "-" for none), "l N" the last request answered with
    // N playlists, "f" it failed, "o X" another order, "v" the request
    // made before the order changed answers.
    void paginas_data()
    {
        // The last four columns are the state after the final step. "paginas" counts pages that
        // have arrived, not pages asked for, so a first request still in flight leaves it at 0.
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<bool>("cargando");
        QTest::addColumn<bool>("fin");
        QTest::addColumn<bool>("conError");
        QTest::newRow("primera página") << QStringList {u"m 1"_s} << 0 << true << false << false;
        // While a request is in flight no other is handed out, so a view may ask repeatedly as it
        // scrolls.
        QTest::newRow("sin pedir dos veces")
            << QStringList {u"m 1"_s, u"m -"_s} << 0 << true << false << false;
        // A page of 30 counts as full and lets the next be asked for; 29 or fewer, as in the rows
        // below, means the end.
        QTest::newRow("30 dejan seguir")
            << QStringList {u"m 1"_s, u"l 30"_s, u"m 2"_s} << 1 << true << false << false;
        QTest::newRow("29 terminan") << QStringList {u"m 1"_s, u"l 29"_s, u"m -"_s} << 1 << false << true
                                     << false;
        QTest::newRow("vacía termina") << QStringList {u"m 1"_s, u"l 0"_s} << 1 << false << true << false;
        QTest::newRow("tres páginas y el final")
            << QStringList {u"m 1"_s, u"l 30"_s, u"m 2"_s, u"l 30"_s, u"m 3"_s, u"l 12"_s, u"m -"_s} << 3
            << false << true << false;
        // A failure is not the end: the count stays at 1, loading stops and the error is set.
        QTest::newRow("un fallo guarda lo cargado")
            << QStringList {u"m 1"_s, u"l 30"_s, u"m 2"_s, u"f"_s} << 1 << false << false << true;
        // The next request repeats page 2, since only an answer moves the count on, and asking
        // again clears the error.
        QTest::newRow("tras el fallo se pide la misma")
            << QStringList {u"m 1"_s, u"l 30"_s, u"m 2"_s, u"f"_s, u"m 2"_s} << 1 << true << false << false;
        QTest::newRow("reintento que llega")
            << QStringList {u"m 1"_s, u"l 30"_s, u"m 2"_s, u"f"_s, u"m 2"_s, u"l 30"_s, u"m 3"_s} << 2 << true
            << false << false;
        QTest::newRow("otro orden empieza de cero")
            << QStringList {u"m 1"_s, u"l 30"_s, u"m 2"_s, u"l 30"_s, u"o recent"_s, u"m 1"_s} << 0 << true
            << false << false;
        // The late answer belongs to page 2 of the old order. Counting it would leave one page
        // loaded while the new page 1 is still awaited, so the state must stay as it was.
        QTest::newRow("respuesta del orden anterior se descarta")
            << QStringList {u"m 1"_s, u"l 30"_s, u"m 2"_s, u"o recent"_s, u"m 1"_s, u"v 30"_s} << 0 << true
            << false << false;
        // The step "vf" is the failing counterpart of "v": the request made before the change
        // fails late, and no error may appear.
        QTest::newRow("fallo del orden anterior se descarta")
            << QStringList {u"m 1"_s, u"o recent"_s, u"m 1"_s, u"vf"_s} << 0 << true << false << false;
        // Two changes in a row with no request between them: the kept request is still page 2 from
        // before the first change, and it stays refused although the order changed again.
        QTest::newRow("ida y vuelta de orden")
            << QStringList {u"m 1"_s, u"l 30"_s, u"m 2"_s, u"o recent"_s, u"o plays"_s, u"m 1"_s, u"v 30"_s}
            << 0 << true << false << false;
        QTest::newRow("el final se reinicia con el orden")
            << QStringList {u"m 1"_s, u"l 3"_s, u"o recent"_s, u"m 1"_s} << 0 << true << false << false;
    }
    void paginas()
    {
        QFETCH(QStringList, pasos);
        P p;
        // Both start empty, so a script that answers before anything was asked fails at the
        // QVERIFY of that step instead of using a request that does not exist.
        std::optional<P::Peticion> ultima, anterior;
        for (const QString &paso : pasos) {
            // "l 30" splits into the event and its argument; "f" and "vf" have no argument, so
            // their branches must not read a second part.
            const QStringList partes = paso.split(u' ');
            const QString que = partes.at(0);
            if (que == u"m") {
                const auto q = p.siguiente();
                if (partes.at(1) == u"-") {
                    QVERIFY2(!q, qPrintable(paso));
                } else {
                    QVERIFY2(q, qPrintable(paso));
                    QCOMPARE(q->pagina, partes.at(1).toInt());
                    QCOMPARE(q->orden, p.orden());
                    ultima = q;
                }
            } else if (que == u"l") {
                QVERIFY(ultima);
                // True means the answer was accepted as belonging to the current request; late
                // ones return false below.
                QVERIFY(p.alLlegar(*ultima, partes.at(1).toInt()));
            } else if (que == u"f") {
                QVERIFY(ultima);
                QVERIFY(p.alFallar(*ultima, u"Sin conexión"_s));
            } else if (que == u"o") {
                // Saved before the order changes. The last request is not cleared, so a second
                // change saves the same one again.
                anterior = ultima;
                p.cambiarOrden(partes.at(1));
                QCOMPARE(p.orden(), partes.at(1));
            } else if (que == u"v") {
                QVERIFY(anterior);
                QVERIFY(!p.alLlegar(*anterior, partes.at(1).toInt()));
            } else if (que == u"vf") {
                QVERIFY(anterior);
                QVERIFY(!p.alFallar(*anterior, u"Sin conexión"_s));
            }
        }
        QFETCH(int, paginas);
        QFETCH(bool, cargando);
        QFETCH(bool, fin);
        QFETCH(bool, conError);
        QCOMPARE(p.paginas(), paginas);
        QCOMPARE(p.cargando(), cargando);
        QCOMPARE(p.fin(), fin);
        // Only the presence of an error is compared, not its text.
        QCOMPARE(p.error().has_value(), conError);
    }

    void columnas_data()
    {
        QTest::addColumn<double>("ancho");
        QTest::addColumn<int>("columnas");
        // The rows fit the width divided by 176 and rounded down, but never below 2: 200 would
        // give 1 and is raised to 2, 527.9 still gives 2, 528 gives 3 and 1240 gives 7.
        QTest::newRow("estrecha") << 200.0 << 2;
        QTest::newRow("justo dos") << 352.0 << 2;
        QTest::newRow("casi tres") << 527.9 << 2;
        QTest::newRow("tres") << 528.0 << 3;
        QTest::newRow("amplia") << 1240.0 << 7;
        QTest::newRow("sin tamaño") << 0.0 << 2;
    }
    void columnas()
    {
        QFETCH(double, ancho);
        QFETCH(int, columnas);
        QCOMPARE(LogicaExplorar::columnas(ancho), columnas);
    }

    void subtitulo_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("texto");
        // Followers are left out when they are 0 or, as in the last row, when the key is missing.
        // An owner that is missing or empty is written as "alguien".
        QTest::newRow("sin seguidores")
            << QByteArray("{\"id\":1,\"title\":\"t\",\"owner\":\"Ana\",\"songCount\":12,\"followers\":0}")
            << u"Ana · 12 canciones"_s;
        QTest::newRow("un seguidor") << QByteArray(
            "{\"id\":1,\"title\":\"t\",\"owner\":\"Ana\",\"songCount\":12,\"followers\":1}")
                                     << u"Ana · 12 canciones · 1 seguidores"_s;
        QTest::newRow("sin dueño") << QByteArray(
            "{\"id\":1,\"title\":\"t\",\"songCount\":3,\"followers\":40}")
                                   << u"alguien · 3 canciones · 40 seguidores"_s;
        QTest::newRow("dueño vacío") << QByteArray(
            "{\"id\":1,\"title\":\"t\",\"owner\":\"\",\"songCount\":0}")
                                     << u"alguien · 0 canciones"_s;
    }
    void subtitulo()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, texto);
        QCOMPARE(
            LogicaExplorar::subtitulo(Playlist::fromJson(nlohmann::json::parse(json.toStdString()))), texto);
    }

    void cercaDelFinal()
    {
        // 3000 of content, 800 shown: from 1600 on the end is within 600.
        QVERIFY(!LogicaExplorar::cercaDelFinal(1599, 800, 3000));
        // What is left below the view is 3000 - 1600 - 800 = 600, which still counts as near; at
        // 1599 it is 601.
        QVERIFY(LogicaExplorar::cercaDelFinal(1600, 800, 3000));
        // Content shorter than the view leaves a negative remainder, 500 - 0 - 800 = -300, and
        // counts as near the end.
        QVERIFY(LogicaExplorar::cercaDelFinal(0, 800, 500));
    }
};

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(PruebaLogicaRankings)
#include "prueba_logica_rankings.moc"
