/*
 * Checks the summary's logic without a window, comparing its results with literal expected values.
 * Most summaries start as JSON built from a few letters, pass through Resumen::fromJson and reach
 * the functions under test, whose lists are joined with spaces so that one string pins both
 * content and order. The story's navigation is driven apart from that, by small scripts run on a
 * fresh EstadoHistorias. Qt Test calls each _data method before its namesake and runs the latter
 * once per row, so the column names and types must match the QFETCH lines.
 */
#include "models/bl.h"
#include "ui/screens/resumen/estado_historias.h"
#include "ui/screens/resumen/logica_resumen.h"

#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// A summary answer from its parts: "s" one top song, "S" three, "a"
// artists, "w" works, "t" a type, "m" a month, "M" month 13, "0" no plays.
Resumen resumenCon(
    const QString &que, const std::string &colorCancion = "", const std::string &colorObra = "#2ec4b6")
{
    using nlohmann::json;
    // textos() depends on these totals: 7800 seconds become 130 minutes, and 120, 40 and 12 appear
    // literally in its expected sentences.
    json s = {{"plays", que.contains(u'0') ? 0 : 120}, {"seconds", 7800}, {"distinct", 40}, {"days", 12},
        {"streak", 5}};
    json canciones = json::array();
    // The search is case-sensitive, so "S" and "s" are different requests; "S" is tested first and
    // wins if both are given.
    const int n = que.contains(u'S') ? 3 : que.contains(u's') ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        // Times fall as the index grows (9, 8, 7), so the list arrives ordered from most to least
        // played.
        json c = {
            {"id", 10 + i}, {"title", "Canción " + std::to_string(i)}, {"artist", "Aoi"}, {"times", 9 - i}};
        // An empty colour leaves the key out altogether, whereas the works below write theirs even
        // when empty. The background table thus covers both a missing key and an empty string.
        if (!colorCancion.empty())
            c["color"] = colorCancion;
        canciones.push_back(c);
    }
    s["topSongs"] = canciones;
    // json::array keeps a one-element list an array, and without "a" it gives an empty array
    // rather than null.
    s["topArtists"] = que.contains(u'a') ? json::array({{{"name", "Aoi"}, {"times", 7}}}) : json::array();
    // The 3 and 1 plays make the first work's share 3 / (3 + 1) = 75 %, the figure textos()
    // expects.
    s["topWorks"] = que.contains(u'w') ? json::array({{{"name", "Orvel"}, {"color", colorObra}, {"times", 3}},
                        {{"name", "Luz"}, {"color", ""}, {"times", 1}}})
                                       : json::array();
    if (que.contains(u't'))
        s["type"] = {{"type", "opening"}, {"times", 50}};
    // With "M" the month is present but out of range, which must count the same as having none.
    if (que.contains(u'm') || que.contains(u'M'))
        s["month"] = {{"year", 2025}, {"month", que.contains(u'M') ? 13 : 3}, {"times", 30}};
    // The years go in ascending order on purpose: the chips are expected newest first, so the test
    // would notice if the reversal were lost.
    return Resumen::fromJson({{"ok", true}, {"years", {2024, 2025}}, {"summary", s}});
}

} // namespace

// The summary's pages, period, comparisons and texts, and the story's
// navigation, as tables.
class PruebaLogicaResumen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paginas_data()
    {
        QTest::addColumn<QString>("partes");
        QTest::addColumn<QString>("esperadas");
        // The order of the letters has no effect; the expected order is that of the pages
        // themselves.
        QTest::newRow("full") << u"Sawtm"_s
                              << u"portada minutos numero1 top artistas obras racha tipoMes final"_s;
        QTest::newRow("one top song: no top-songs page")
            << u"s"_s << u"portada minutos numero1 racha final"_s;
        QTest::newRow("nothing but totals") << QString() << u"portada minutos racha final"_s;
        // Type and month share one page, and either of them is enough to bring it in.
        QTest::newRow("only the type") << u"t"_s << u"portada minutos racha tipoMes final"_s;
        QTest::newRow("only the month") << u"m"_s << u"portada minutos racha tipoMes final"_s;
        QTest::newRow("a month outside the year") << u"M"_s << u"portada minutos racha final"_s;
        QTest::newRow("works and artists only") << u"aw"_s << u"portada minutos artistas obras racha final"_s;
        // Zero plays outweigh all other data: the songs, works and month are there, yet the empty
        // page stands alone.
        QTest::newRow("no plays, data or not") << u"0Sawtm"_s << u"vacio"_s;
        QTest::newRow("no plays at all") << u"0"_s << u"vacio"_s;
    }
    void paginas()
    {
        QFETCH(QString, partes);
        QFETCH(QString, esperadas);
        QCOMPARE(bl::resumen::paginas(resumenCon(partes)).join(u' '), esperadas);
    }

    void periodo_data()
    {
        QTest::addColumn<QVariant>("anio");
        QTest::addColumn<QString>("texto");
        QTest::newRow("whole history") << QVariant() << u"desde siempre"_s;
        QTest::newRow("a year") << QVariant(2025) << u"en 2025"_s;
        // This variant is valid and holds a nullptr, unlike the invalid QVariant() of the first
        // row; both must mean the whole history.
        QTest::newRow("null from a view") << QVariant::fromValue(nullptr) << u"desde siempre"_s;
    }
    void periodo()
    {
        QFETCH(QVariant, anio);
        QFETCH(QString, texto);
        QCOMPARE(LogicaResumen::periodo(anio), texto);
        // The period's phrase is embedded in the empty text, so one column serves both checks.
        QCOMPARE(LogicaResumen::textoVacio(anio),
            u"No has escuchado nada "_s + texto + u" con tu cuenta. ¡Dale al play y vuelve más tarde!"_s);
    }

    void comparacion_data()
    {
        QTest::addColumn<qint64>("minutos");
        QTest::addColumn<QString>("texto");
        // The rows sit on both sides of each limit: nothing under 60 minutes, then hours, then
        // films once two fit, then days from 1440. The film counts agree with whole films of 110
        // minutes: 200 holds one, 220 two, and 1439 / 110 gives 13.
        QTest::newRow("0") << qint64(0) << QString();
        QTest::newRow("59: none") << qint64(59) << QString();
        QTest::newRow("60") << qint64(60) << u"Eso son 1.0 horas de música"_s;
        // The decimal separator is a point, not the comma of Spanish usage. One decimal is kept,
        // rounded: 130 / 60 = 2.17 reads 2.2, and 4000 / 1440 = 2.78 reads 2.8.
        QTest::newRow("90, a point") << qint64(90) << u"Eso son 1.5 horas de música"_s;
        QTest::newRow("130") << qint64(130) << u"Eso son 2.2 horas de música"_s;
        QTest::newRow("200: one film") << qint64(200) << u"Eso son 3.3 horas de música"_s;
        QTest::newRow("220: two films")
            << qint64(220) << u"Te habría dado para ver 2 películas de Detective Orvel"_s;
        QTest::newRow("240") << qint64(240) << u"Te habría dado para ver 2 películas de Detective Orvel"_s;
        QTest::newRow("1439: just under a day")
            << qint64(1439) << u"Te habría dado para ver 13 películas de Detective Orvel"_s;
        QTest::newRow("1440: a day") << qint64(1440) << u"Eso son 1.0 días enteros de música"_s;
        QTest::newRow("1500") << qint64(1500) << u"Eso son 1.0 días enteros de música"_s;
        QTest::newRow("4000") << qint64(4000) << u"Eso son 2.8 días enteros de música"_s;
    }
    void comparacion()
    {
        QFETCH(qint64, minutos);
        QFETCH(QString, texto);
        QCOMPARE(bl::resumen::comparacion(minutos), texto);
    }

    void minutosYCifras_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("conPuntos");
        QTest::newRow("0") << qint64(0) << u"0"_s;
        QTest::newRow("999") << qint64(999) << u"999"_s;
        // Four digits already take a dot, and 999 is the last number without one.
        QTest::newRow("1000") << qint64(1000) << u"1.000"_s;
        QTest::newRow("12345") << qint64(12345) << u"12.345"_s;
        QTest::newRow("1234567") << qint64(1234567) << u"1.234.567"_s;
    }
    void minutosYCifras()
    {
        QFETCH(qint64, n);
        QFETCH(QString, conPuntos);
        QCOMPARE(bl::resumen::conPuntos(n), conPuntos);
    }

    void minutos_data()
    {
        QTest::addColumn<qint64>("segundos");
        QTest::addColumn<qint64>("minutos");
        // Seconds round to the nearest minute with halves going up, so 29 and 30 part ways, and 89
        // (1.48 minutes) stays at 1.
        QTest::newRow("29 s") << qint64(29) << qint64(0);
        QTest::newRow("30 s rounds up") << qint64(30) << qint64(1);
        QTest::newRow("89 s") << qint64(89) << qint64(1);
        QTest::newRow("7800 s") << qint64(7800) << qint64(130);
    }
    void minutos()
    {
        QFETCH(qint64, segundos);
        QFETCH(qint64, minutos);
        // Only the keys needed are given, so this also relies on fromJson accepting an answer
        // without "ok", "years" or the song lists.
        const Resumen r =
            Resumen::fromJson(nlohmann::json {{"summary", {{"plays", 1}, {"seconds", segundos}}}});
        QCOMPARE(bl::resumen::minutosDe(r), minutos);
    }

    void fondos_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("partes");
        QTest::addColumn<QString>("colorCancion");
        QTest::addColumn<QString>("colorObra");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("cover") << u"portada"_s << QString() << QString() << QString()
                               << u"#ff3d5a #b44dff #15102a"_s;
        // The second colour is the first with each channel divided by four: 80 40 20 in hex
        // becomes 20 10 08.
        QTest::newRow("number one, its colour darkened")
            << u"numero1"_s << u"s"_s << u"#804020"_s << QString() << u"#804020 #201008"_s;
        // The fallback colour is darkened the same way, with rounding: ff is 255, 255 / 4 = 63.75,
        // hence 40 in hex.
        QTest::newRow("number one without a colour")
            << u"numero1"_s << u"s"_s << QString() << QString() << u"#4d7cff #131f40"_s;
        QTest::newRow("number one, a bad colour")
            << u"numero1"_s << u"s"_s << u"azul"_s << QString() << u"#4d7cff #131f40"_s;
        // Here the second colour is fixed, not derived from the work's.
        QTest::newRow("works, the first's colour")
            << u"obras"_s << u"w"_s << QString() << u"#2ec4b6"_s << u"#2ec4b6 #0c0e15"_s;
        QTest::newRow("works, no colour")
            << u"obras"_s << u"w"_s << QString() << u""_s << u"#4d7cff #0c0e15"_s;
        // The expected colour is asked of BL, so a change in the palette does not break this row.
        QTest::newRow("type of the page") << u"tipoMes"_s << u"t"_s << QString() << QString()
                                          << BL::tipo(u"opening"_s).name() + u" #0c0e15"_s;
        QTest::newRow("month only: the ost colour")
            << u"tipoMes"_s << u"m"_s << QString() << QString() << BL::tipo(u"ost"_s).name() + u" #0c0e15"_s;
        QTest::newRow("closing") << u"final"_s << QString() << QString() << QString()
                                 << u"#b44dff #ff3d5a #15102a"_s;
        QTest::newRow("empty") << u"vacio"_s << u"0"_s << QString() << QString() << u"#212533 #07080d"_s;
    }
    void fondos()
    {
        QFETCH(QString, pagina);
        QFETCH(QString, partes);
        QFETCH(QString, colorCancion);
        QFETCH(QString, colorObra);
        QFETCH(QString, esperado);
        // A null QString becomes an empty std::string, which replaces the default work colour
        // instead of selecting it.
        const Resumen r = resumenCon(partes, colorCancion.toStdString(), colorObra.toStdString());
        QCOMPARE(bl::resumen::fondo(pagina, r).join(u' '), esperado);
    }

    // The texts the pages build from a summary.
    void textos()
    {
        const Resumen r = resumenCon(u"Sawtm"_s);
        QCOMPARE(LogicaResumen::lineaReproducciones(r), u"120 reproducciones · 40 canciones distintas"_s);
        QCOMPARE(LogicaResumen::cuotaObra(r), u"75 % de lo que escuchas es Orvel"_s);
        QCOMPARE(LogicaResumen::tipoPlural(r), BL::nombreTipo(u"opening"_s) + u"s"_s);
        QCOMPARE(LogicaResumen::diasConMusica(r, 2025), u"Pusiste música 12 días en 2025"_s);
        QCOMPARE(LogicaResumen::cierre(r, QVariant()),
            u"130 minutos desde siempre con la música de Ilario Menvel"_s);
        QCOMPARE(LogicaResumen::vecesEscuchada(9), u"La escuchaste 9 veces"_s);
        // Only 1 is singular; 0 takes the plural. The leading space belongs to the suffix.
        QCOMPARE(LogicaResumen::sufijoRacha(1), u" día"_s);
        QCOMPARE(LogicaResumen::sufijoRacha(2), u" días"_s);
        QCOMPARE(LogicaResumen::sufijoRacha(0), u" días"_s);
        QCOMPARE(LogicaResumen::aniosChips(r), (QVariantList {qint64(2025), qint64(2024)}));
        QCOMPARE(LogicaResumen::cancionesTop(r).size(), 3);
        // With no works in the answer, the share is an empty text.
        const Resumen unDia = Resumen::fromJson(nlohmann::json {{"summary", {{"plays", 1}, {"days", 1}}}});
        QCOMPARE(LogicaResumen::diasConMusica(unDia, QVariant()), u"Pusiste música 1 día desde siempre"_s);
        QCOMPARE(LogicaResumen::cuotaObra(unDia), QString());
        // Works that were never listened to still give a share, not a division by zero.
        const Resumen ceros = Resumen::fromJson(
            nlohmann::json {{"summary", {{"plays", 1}, {"topWorks", {{{"name", "A"}, {"times", 0}}}}}}});
        QCOMPARE(LogicaResumen::cuotaObra(ceros), u"0 % de lo que escuchas es A"_s);
        QCOMPARE(bl::resumen::nombreMes(1), u"enero"_s);
        QCOMPARE(bl::resumen::nombreMes(12), u"diciembre"_s);
        // Months count from 1, and a number outside 1 to 12 gives an empty name.
        QCOMPARE(bl::resumen::nombreMes(0), QString());
        QCOMPARE(bl::resumen::nombreMes(13), QString());
    }

    // A script of what the user and the clock do, on a story of four
    // pages: "c" the clock ends, "s"/"a" next and previous (keys), "tN"
    // a tap at N % of the width, "p"/"l" press and release, "k" the
    // keyboard's pause, "r" back to the cover, "nN" a list of N pages.
    void historias_data()
    {
        QTest::addColumn<QString>("guion");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("reloj");
        QTest::addColumn<int>("arranques");
        // The enum values are copied to int because the column is declared as int.
        const int C = EstadoHistorias::Corriendo, P = EstadoHistorias::Pausado, D = EstadoHistorias::Detenido;
        // "arranques" counts how often a page's clock starts from zero. Opening the story is the
        // first start, so two moves make 3.
        QTest::newRow("opening") << QString() << 0 << C << 1;
        QTest::newRow("each clock end moves on") << u"c c"_s << 2 << C << 3;
        // The fourth end finds no next page: it stops the clock and adds no start, leaving 1 + 3 =
        // 4.
        QTest::newRow("past the last: stopped on it") << u"c c c c"_s << 3 << D << 4;
        QTest::newRow("a tap on the last page stops") << u"c c c t90"_s << 3 << D << 4;
        QTest::newRow("left 30 % goes back") << u"s s t29"_s << 1 << C << 4;
        QTest::newRow("30 % and beyond goes on") << u"t30"_s << 1 << C << 2;
        // The page stays at 0, but its clock starts again, so the count rises to 2.
        QTest::newRow("back from the first restarts it") << u"t10"_s << 0 << C << 2;
        QTest::newRow("holding pauses") << u"p"_s << 0 << P << 1;
        // Pausing and resuming continue the same run, so only the opening and the "c" count.
        QTest::newRow("releasing resumes") << u"c p l"_s << 1 << C << 2;
        QTest::newRow("released after the end stays stopped") << u"c c c c p l"_s << 3 << D << 4;
        QTest::newRow("back from the stopped end") << u"c c c c t10"_s << 2 << C << 5;
        QTest::newRow("a page change while held runs") << u"p s"_s << 1 << C << 2;
        QTest::newRow("the keyboard's pause and resume") << u"k"_s << 0 << P << 1;
        QTest::newRow("the keyboard's pause twice") << u"k k"_s << 0 << C << 1;
        QTest::newRow("the keyboard cannot resume the end") << u"c c c c k"_s << 3 << D << 4;
        QTest::newRow("a new period: back to the cover") << u"s s r"_s << 0 << C << 4;
        // Page 3 no longer exists with two pages, so the story falls to page 1 and starts its
        // clock: 4 + 1 = 5.
        QTest::newRow("fewer pages keep the last one") << u"c c c n2"_s << 1 << C << 5;
        // Growing to six pages adds no start: the opening and four clock ends give 5.
        QTest::newRow("more pages keep the place") << u"c n6 c c c"_s << 4 << C << 5;
        QTest::newRow("a single page stops at its end") << u"n1 c"_s << 0 << D << 1;
    }
    void historias()
    {
        QFETCH(QString, guion);
        QFETCH(int, pagina);
        QFETCH(int, reloj);
        QFETCH(int, arranques);
        EstadoHistorias e;
        e.setTotal(4);
        // The spy is attached after setTotal and before ir(0), so that the opening start is
        // counted.
        QSignalSpy serie(&e, &EstadoHistorias::serieChanged);
        e.ir(0);
        // Skipping empty parts lets the empty script run no step; otherwise it would yield one
        // empty step, and at(0) would read out of range.
        for (const QString &paso : guion.split(u' ', Qt::SkipEmptyParts)) {
            const QChar c = paso.at(0);
            // Steps of a single letter give 0 here, which only "t" and "n" would use. Taps pass a
            // width of 100, so the number is directly a percentage.
            const int n = paso.mid(1).toInt();
            if (c == u'c')
                e.completar();
            else if (c == u's')
                e.siguiente();
            else if (c == u'a')
                e.anterior();
            else if (c == u't')
                e.tocar(n, 100);
            else if (c == u'p')
                e.pulsar();
            else if (c == u'l')
                e.soltar();
            else if (c == u'k')
                e.alternarPausa();
            else if (c == u'r')
                e.reiniciar();
            else if (c == u'n')
                e.setTotal(n);
        }
        QCOMPARE(e.pagina(), pagina);
        QCOMPARE(e.reloj(), reloj);
        // The signal must fire exactly once per start, and the property must agree with that
        // count.
        QCOMPARE(serie.count(), arranques);
        QCOMPARE(e.serie(), arranques);
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The class is declared in a
// .cpp, hence the .moc include that follows.
QTEST_GUILESS_MAIN(PruebaLogicaResumen)
#include "prueba_logica_resumen.moc"
