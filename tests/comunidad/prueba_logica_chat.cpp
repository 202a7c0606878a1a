/*
 * Checks the chat's text, grouping and label logic by tables, with no window. Message text goes
 * through partir, which yields runs, and then through piezas, which cuts those runs into smaller
 * units; the two describir overloads flatten either result to strings that a row can state. Both
 * tests also join the parts again and demand the original text, so a change to the splitting may
 * not lose or add a character. The rest feeds built messages, dates, roles and cursor positions to
 * the other functions. A slot ending in _data fills the table that the slot of the same name then
 * reads, once per row.
 */
#include "api/enlace_servicio.h"
#include "models/comentario.h"
#include "ui/screens/comunidad/logica_chat.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace bl::chat;

namespace {

using T = Tramo::Tipo;

// A run as "t:texto", "m:texto>destino" or "e:texto>destino", so a table
// row reads like the message.
QStringList describir(const QList<Tramo> &tramos)
{
    QStringList r;
    for (const Tramo &t : tramos) {
        switch (t.tipo) {
        case T::Texto:
            r << u"t:"_s + t.texto;
            break;
        case T::Mencion:
            r << u"m:"_s + t.texto + u'>' + t.destino;
            break;
        case T::Enlace:
            r << u"e:"_s + t.texto + u'>' + t.destino;
            break;
        }
    }
    return r;
}

// A line break shows only as "salto" or "vacía", never with the characters that made it, and a
// link shows without its destination. What a break holds is therefore checked only by the joined
// text in piezas().
QStringList describir(const QList<Pieza> &piezas)
{
    QStringList r;
    for (const Pieza &p : piezas) {
        switch (p.tipo) {
        case Pieza::Tipo::Texto:
            r << u"t:"_s + p.texto;
            break;
        case Pieza::Tipo::Mencion:
            r << u"m:"_s + p.texto;
            break;
        case Pieza::Tipo::Enlace:
            r << u"e:"_s + p.texto;
            break;
        case Pieza::Tipo::Salto:
            r << (p.vacia ? u"vacía"_s : u"salto"_s);
            break;
        }
    }
    return r;
}

// Goes through fromJson instead of setting fields, so the grouping tests see dates as the parser
// leaves them. The body is fixed and the user name follows from the id: author 2 is "u2".
Comentario mensaje(qint64 id, qint64 autor, const QDateTime &cuando)
{
    nlohmann::json j = {
        {"id", id}, {"body", "hola"}, {"user", {{"id", autor}, {"username", "u" + std::to_string(autor)}}}};
    // An invalid date leaves the key out altogether, which is how the rows without a date get
    // their messages. The text carries whole seconds and no zone: el(3, 10, 4, 59) becomes
    // "2026-03-03 10:04:59".
    if (cuando.isValid())
        j["createdAt"] = cuando.toString(u"yyyy-MM-dd HH:mm:ss"_s).toStdString();
    return Comentario::fromJson(j);
}

// A local time in March 2026; only the day of the month varies, so el(3, 23, 59, 30) and el(4, 0,
// 0, 10) are 40 seconds apart across midnight.
QDateTime el(int dia, int h, int m, int s = 0)
{
    return QDateTime(QDate(2026, 3, dia), QTime(h, m, s));
}

} // namespace

// Has no fields, so nothing passes from one slot to the next and a single one can be run by its
// name.
class PruebaLogicaChat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Expected runs are written in describir's form. Neighbouring plain text must come back as one
    // run: a rejected mention or link does not split the text around it.
    void partir_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("tramos");
        // Fifty characters is the longest name a mention takes; the rows below stand on both sides
        // of that bound and of the lower one, three.
        const QString n50 = QString(50, u'a');
        // Empty text gives an empty list, not one run with empty text.
        QTest::newRow("vacío") << QString() << QStringList();
        QTest::newRow("solo texto") << u"hola a todos"_s << QStringList {u"t:hola a todos"_s};
        QTest::newRow("@ y dos") << u"hola @ab"_s << QStringList {u"t:hola @ab"_s};
        QTest::newRow("@ y tres") << u"hola @abc"_s << QStringList {u"t:hola "_s, u"m:@abc>abc"_s};
        QTest::newRow("@ y 50") << u"@"_s + n50 << QStringList {u"m:@"_s + n50 + u'>' + n50};
        // The name stops at its fiftieth character and the rest goes on as text, so an overlong
        // name is cut and not refused.
        QTest::newRow("@ y 51") << u"@"_s + n50 + u'b' << QStringList {u"m:@"_s + n50 + u'>' + n50, u"t:b"_s};
        QTest::newRow("mención con cifras y _")
            << u"@hoshi_fan92, ¿vienes?"_s
            << QStringList {u"m:@hoshi_fan92>hoshi_fan92"_s, u"t:, ¿vienes?"_s};
        // Only the "a" before the "ñ" could belong to a name, and one character is under the
        // minimum of three, so the whole stays text.
        QTest::newRow("letras no ASCII cortan") << u"@añil"_s << QStringList {u"t:@añil"_s};
        // The first @ has no name after it and stays text; the search must then go on at the
        // second one, not after it.
        QTest::newRow("dos @") << u"@@ana_"_s << QStringList {u"t:@"_s, u"m:@ana_>ana_"_s};
        QTest::newRow("enlace")
            << u"mira https://ejemplo.test/teoria-faro"_s
            << QStringList {
                   u"t:mira "_s, u"e:https://ejemplo.test/teoria-faro>https://ejemplo.test/teoria-faro"_s};
        QTest::newRow("http") << u"http://a.example"_s
                              << QStringList {u"e:http://a.example>http://a.example"_s};
        // A sign that closes the sentence is given back to the text, or the link would open an
        // address ending in a full stop.
        QTest::newRow("punto final") << u"Mira https://a.example/x."_s
                                     << QStringList {u"t:Mira "_s,
                                            u"e:https://a.example/x>https://a.example/x"_s, u"t:."_s};
        QTest::newRow("varios signos")
            << u"¿https://a.example/x?!"_s
            << QStringList {u"t:¿"_s, u"e:https://a.example/x>https://a.example/x"_s, u"t:?!"_s};
        QTest::newRow("coma y sigue")
            << u"https://a.example, y más"_s
            << QStringList {u"e:https://a.example>https://a.example"_s, u"t:, y más"_s};
        QTest::newRow("entre paréntesis")
            << u"(ver https://a.example/x)"_s
            << QStringList {u"t:(ver "_s, u"e:https://a.example/x>https://a.example/x"_s, u"t:)"_s};
        // A closing bracket stays in the link when its opening one is there too: "(serie)" is
        // balanced, whereas the ")" of the row above was opened before the address.
        QTest::newRow("paréntesis propios")
            << u"https://a.example/Faro_(serie)"_s
            << QStringList {u"e:https://a.example/Faro_(serie)>https://a.example/Faro_(serie)"_s};
        // Read from the end: the full stop goes, then "}", "]" and ")", which have no partner
        // inside the address. The "]" of "[b]" has one, so the cutting stops there.
        QTest::newRow("cierres de varias clases")
            << u"https://a.example/(a)[b])]}."_s
            << QStringList {u"e:https://a.example/(a)[b]>https://a.example/(a)[b]"_s, u"t:)]}."_s};
        QTest::newRow("entre comillas")
            << u"«https://a.example/x»"_s
            << QStringList {u"t:«"_s, u"e:https://a.example/x>https://a.example/x"_s, u"t:»"_s};
        QTest::newRow("consulta") << u"https://a.example/b?c=1&d=2"_s
                                  << QStringList {
                                         u"e:https://a.example/b?c=1&d=2>https://a.example/b?c=1&d=2"_s};
        // The two halves of a link differ here: the run's text keeps what was written, while the
        // destination has "ó" percent-encoded as its two UTF-8 bytes, C3 B3.
        QTest::newRow("acentos codificados")
            << u"https://a.example/canción"_s
            << QStringList {u"e:https://a.example/canción>https://a.example/canci%C3%B3n"_s};
        // An @ inside an address belongs to the link, so links have to win over mentions where the
        // two overlap.
        QTest::newRow("@ dentro de un enlace")
            << u"https://a.example/@ana_"_s
            << QStringList {u"e:https://a.example/@ana_>https://a.example/@ana_"_s};
        // A scheme with nothing usable as a host after it is no link, and its full stop is not
        // split off as it would be after a real one.
        QTest::newRow("sin host") << u"https://."_s << QStringList {u"t:https://."_s};
        // Other schemes never become something to press; the two addresses and the space between
        // them remain a single text run.
        QTest::newRow("otro esquema") << u"ftp://a.example javascript:alert(1)"_s
                                      << QStringList {u"t:ftp://a.example javascript:alert(1)"_s};
        // The scheme is matched by exact case, so capitals leave the address as text.
        QTest::newRow("esquema en mayúsculas")
            << u"HTTPS://a.example"_s << QStringList {u"t:HTTPS://a.example"_s};
        // U+00A0 ends an address as a plain space does, and it stays at the head of the text that
        // follows.
        QTest::newRow("espacio no separable corta")
            << u"https://a.example\u00A0fin"_s
            << QStringList {u"e:https://a.example>https://a.example"_s, u"t:\u00A0fin"_s};
        // Markup is text like any other: nothing in it is read or fetched.
        QTest::newRow("negrita") << u"<b>hola</b> @ana_"_s
                                 << QStringList {u"t:<b>hola</b> "_s, u"m:@ana_>ana_"_s};
        QTest::newRow("imagen") << u"<img src=https://a.example/x.png>"_s
                                << QStringList {u"t:<img src="_s,
                                       u"e:https://a.example/x.png>https://a.example/x.png"_s, u"t:>"_s};
        // Entities stay as typed: decoding them would also break the check that the joined runs
        // equal the input.
        QTest::newRow("entidad") << u"&amp; &lt;b&gt;"_s << QStringList {u"t:&amp; &lt;b&gt;"_s};
        QTest::newRow("mención y enlace")
            << u"@ana_ mira https://a.example y @bea_"_s
            << QStringList {u"m:@ana_>ana_"_s, u"t: mira "_s, u"e:https://a.example>https://a.example"_s,
                   u"t: y "_s, u"m:@bea_>bea_"_s};
    }
    // Checks three things per row: the runs themselves, that their texts add up to the input, and
    // that interactiva agrees with them.
    void partir()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, tramos);
        // The namespace is needed: inside the class the plain name means this slot, which takes no
        // arguments.
        const QList<Tramo> r = bl::chat::partir(texto);
        QCOMPARE(describir(r), tramos);
        QString junto;
        for (const Tramo &t : r) {
            junto += t.texto;
            // What a link run opens, the browser accepts as it is.
            if (t.tipo == T::Enlace)
                QVERIFY(EnlaceServicio::abribleEnNavegador(
                    EnlaceServicio::direccionNavegador(t.destino, u"http://127.0.0.1"_s)));
        }
        // Holds only if a run's text is the written form. With the encoded address in its place,
        // the "canción" row would fail here.
        QCOMPARE(junto, texto);
        // The expected answer is derived from the row: one mention or link is enough. Plain text
        // cannot be mistaken for either, since describir puts "t:" before it.
        const bool conAccion = std::any_of(tramos.cbegin(), tramos.cend(),
            [](const QString &t) { return t.startsWith(u"m:"_s) || t.startsWith(u"e:"_s); });
        QCOMPARE(interactiva(r), conAccion);
    }

    // A piece of text is a word with the blanks that follow it, while mentions and links stay
    // whole. Blanks after a mention or link open a new run, so they form a piece of their own or
    // go with the sign before them.
    void piezas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("piezas");
        QTest::newRow("palabras con sus blancos")
            << u"hola  @ana_ qué tal"_s
            << QStringList {u"t:hola  "_s, u"m:@ana_"_s, u"t: "_s, u"t:qué "_s, u"t:tal"_s};
        QTest::newRow("signo pegado")
            << u"@ana_, hola"_s << QStringList {u"m:@ana_"_s, u"t:, "_s, u"t:hola"_s};
        // The break after "hola" is the pair \r\n, counted once. The \n behind it closes a line
        // that holds nothing, so it is "vacía" and not a second "salto".
        QTest::newRow("saltos") << u"@ana_\nhola\r\n\nfin"_s
                                << QStringList {u"m:@ana_"_s, u"salto"_s, u"t:hola"_s, u"salto"_s, u"vacía"_s,
                                       u"t:fin"_s};
        // The first line is empty, so its break is "vacía" although no other break comes before
        // it.
        QTest::newRow("empieza con línea vacía") << u"\n@ana_"_s << QStringList {u"vacía"_s, u"m:@ana_"_s};
        // U+2028 separates lines just as \n does.
        QTest::newRow("separador de línea")
            << u"a\u2028@ana_"_s << QStringList {u"t:a"_s, u"salto"_s, u"m:@ana_"_s};
        QTest::newRow("enlace entero")
            << u"ver https://a.example/x y"_s
            << QStringList {u"t:ver "_s, u"e:https://a.example/x"_s, u"t: "_s, u"t:y"_s};
    }
    void piezas()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, piezas);
        // piezas works on the runs and not on the raw text, so a fault in partir shows up here as
        // well.
        const QList<Pieza> r = bl::chat::piezas(bl::chat::partir(texto));
        QCOMPARE(describir(r), piezas);
        QString junto;
        for (const Pieza &p : r)
            junto += p.texto;
        // Breaks count in this sum, so a break piece must carry its own characters: for \r\n both
        // of them, which describir does not show.
        QCOMPARE(junto, texto);
    }

    // separador tells whether a day heading goes above the message, agrupada whether it continues
    // the run of the one before. No row expects both, since a heading ends the run.
    void grupos_data()
    {
        QTest::addColumn<bool>("conPrevio");
        QTest::addColumn<qint64>("autorPrevio");
        QTest::addColumn<QDateTime>("fechaPrevia");
        QTest::addColumn<qint64>("autor");
        QTest::addColumn<QDateTime>("fecha");
        QTest::addColumn<bool>("separador");
        QTest::addColumn<bool>("agrupada");
        const QDateTime nada;
        QTest::newRow("el más antiguo") << false << 0LL << nada << 1LL << el(3, 10, 0) << true << false;
        // The gap has to be under five minutes: 299 seconds still group, and the 300 of the next
        // row do not.
        QTest::newRow("4 min 59 s") << true << 1LL << el(3, 10, 0) << 1LL << el(3, 10, 4, 59) << false
                                    << true;
        QTest::newRow("5 min") << true << 1LL << el(3, 10, 0) << 1LL << el(3, 10, 5) << false << false;
        QTest::newRow("mismo segundo") << true << 1LL << el(3, 10, 0) << 1LL << el(3, 10, 0) << false << true;
        QTest::newRow("otro autor") << true << 1LL << el(3, 10, 0) << 2LL << el(3, 10, 1) << false << false;
        QTest::newRow("horas después")
            << true << 1LL << el(3, 10, 0) << 1LL << el(3, 18, 0) << false << false;
        // Only 40 seconds lie between the two, but the calendar day changes, and that outweighs
        // the short gap.
        QTest::newRow("medianoche") << true << 1LL << el(3, 23, 59, 30) << 1LL << el(4, 0, 0, 10) << true
                                    << false;
        // A date missing on either side, or on both, gives a heading and no grouping: two undated
        // messages do not count as sharing a day.
        QTest::newRow("sin fecha previa") << true << 1LL << nada << 1LL << el(3, 10, 0) << true << false;
        QTest::newRow("sin fecha") << true << 1LL << el(3, 10, 0) << 1LL << nada << true << false;
        QTest::newRow("ninguno con fecha") << true << 1LL << nada << 1LL << nada << true << false;
        // The service's order decides: a message dated a little before the
        // one above it still continues its run.
        QTest::newRow("fuera de orden")
            << true << 1LL << el(3, 10, 5) << 1LL << el(3, 10, 1) << false << true;
    }
    void grupos()
    {
        QFETCH(bool, conPrevio);
        QFETCH(qint64, autorPrevio);
        QFETCH(QDateTime, fechaPrevia);
        QFETCH(qint64, autor);
        QFETCH(QDateTime, fecha);
        QFETCH(bool, separador);
        QFETCH(bool, agrupada);
        // Built even when the row has no previous message, then with author 0 and no date; the
        // pointer below decides whether it is used.
        const Comentario p = mensaje(1, autorPrevio, fechaPrevia);
        const Comentario m = mensaje(2, autor, fecha);
        // Null stands for the oldest message, which has nothing above it.
        const Comentario *previo = conPrevio ? &p : nullptr;
        QCOMPARE(conSeparador(previo, m), separador);
        // Qualified because the fetched column of the same name hides the function in this scope.
        QCOMPARE(bl::chat::agrupada(previo, m), agrupada);
    }

    // The current day is a column, so the labels do not depend on the day the test is run.
    void etiquetas_data()
    {
        QTest::addColumn<QDateTime>("fecha");
        QTest::addColumn<QDate>("hoy");
        QTest::addColumn<QString>("etiqueta");
        const QDate hoy(2026, 12, 19);
        QTest::newRow("sin fecha") << QDateTime() << hoy << QString();
        QTest::newRow("hoy") << QDateTime(hoy, QTime(0, 0)) << hoy << u"Hoy"_s;
        QTest::newRow("hoy tarde") << QDateTime(hoy, QTime(23, 59, 59)) << hoy << u"Hoy"_s;
        // Days are counted by the calendar and not in spans of 24 hours: a minute before midnight
        // is already "Ayer".
        QTest::newRow("ayer") << QDateTime(hoy.addDays(-1), QTime(23, 59)) << hoy << u"Ayer"_s;
        // From two days back the label is day and month, and the year is left out while it equals
        // that of hoy.
        QTest::newRow("anteayer") << QDateTime(hoy.addDays(-2), QTime(12, 0)) << hoy << u"17 de diciembre"_s;
        QTest::newRow("3 de marzo") << QDateTime(QDate(2026, 3, 3), QTime(9, 0)) << hoy << u"3 de marzo"_s;
        QTest::newRow("año pasado") << QDateTime(QDate(2025, 3, 3), QTime(9, 0)) << hoy
                                    << u"3 de marzo de 2025"_s;
        // The word for yesterday is chosen before the years are compared, so 31 December seen from
        // 1 January is still "Ayer".
        QTest::newRow("ayer, otro año")
            << QDateTime(QDate(2026, 12, 31), QTime(9, 0)) << QDate(2027, 1, 1) << u"Ayer"_s;
        // Two days back and in another year: the full date with its year, although the distance is
        // as short as in "anteayer".
        QTest::newRow("diciembre, otro año") << QDateTime(QDate(2026, 12, 30), QTime(9, 0))
                                             << QDate(2027, 1, 1) << u"30 de diciembre de 2026"_s;
        // A date ahead of hoy has no word of its own and falls through to day and month.
        QTest::newRow("mañana") << QDateTime(hoy.addDays(1), QTime(9, 0)) << hoy << u"20 de diciembre"_s;
        const char *const meses[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto",
            "septiembre", "octubre", "noviembre", "diciembre"};
        // Seen from 31 December, the first of a month is never today or yesterday (the nearest is
        // 30 days back), so each of the twelve names is reached. Names count from 0 and months
        // from 1, hence m - 1.
        for (int m = 1; m <= 12; ++m) {
            QTest::addRow("mes %d", m) << QDateTime(QDate(2026, m, 1), QTime(12, 0)) << QDate(2026, 12, 31)
                                       << u"1 de "_s + QString::fromUtf8(meses[m - 1]);
        }
    }
    void etiquetas()
    {
        QFETCH(QDateTime, fecha);
        QFETCH(QDate, hoy);
        QFETCH(QString, etiqueta);
        // The column can hold only a QDateTime, so an invalid one is turned into nullopt here;
        // etiquetaDia is not tried with a date that is present but invalid.
        QCOMPARE(etiquetaDia(fecha.isValid() ? Fecha(fecha) : std::nullopt, hoy), etiqueta);
    }

    void horasYColores()
    {
        // The hour has no leading zero and the minutes have two digits. Seconds are dropped, not
        // rounded: 23:59:59 stays "23:59". With no date the text is empty.
        QCOMPARE(hora(QDateTime(QDate(2026, 3, 3), QTime(9, 5))), u"9:05"_s);
        QCOMPARE(hora(QDateTime(QDate(2026, 3, 3), QTime(0, 0))), u"0:00"_s);
        QCOMPARE(hora(QDateTime(QDate(2026, 3, 3), QTime(23, 59, 59))), u"23:59"_s);
        QCOMPARE(hora(std::nullopt), QString());
        // The values fit a remainder by 5 that is kept from going negative: 7 gives 2, and -1
        // gives 4 where the plain C++ remainder would be -1, no use as an index.
        QCOMPARE(indiceColorAutor(0), 0);
        QCOMPARE(indiceColorAutor(7), 2);
        QCOMPARE(indiceColorAutor(-1), 4);
        QCOMPARE(indiceColorAutor(-10), 0);
    }

    // 0 means no limit, as sobrante also reads it. Roles are compared exactly, and one that is
    // empty or written otherwise gets the ordinary 1000.
    void limite_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<int>("limite");
        QTest::newRow("usuario") << u"user"_s << 1000;
        QTest::newRow("sin rol") << QString() << 1000;
        QTest::newRow("moderador") << u"moderator"_s << 0;
        QTest::newRow("admin") << u"admin"_s << 0;
        QTest::newRow("mayúsculas no cuentan") << u"Admin"_s << 1000;
    }
    void limite()
    {
        QFETCH(QString, rol);
        QFETCH(int, limite);
        QCOMPARE(limiteTexto(rol), limite);
    }

    // What is left out of a text typed or pasted past the limit.
    void sobrante_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("limite");
        QTest::addColumn<QString>("queda");
        QTest::newRow("cabe") << u"abc"_s << 3 << 3 << u"abc"_s;
        // With limit 0 nothing is left out, however long the text.
        QTest::newRow("sin límite") << QString(1500, u'a') << 1500 << 0 << QString(1500, u'a');
        QTest::newRow("al final") << u"abcd"_s << 4 << 3 << u"abc"_s;
        // The excess is taken from just before the cursor, where the paste ended: 5 - 3 = 2
        // characters, positions 2 and 3, so "YZ" goes and the "b" that was already there stays.
        QTest::newRow("pegado en medio") << u"aXYZb"_s << 4 << 3 << u"aXb"_s;
        // Nothing stands before the cursor to be taken, so the two extra characters come off the
        // end.
        QTest::newRow("cursor al principio") << u"abcde"_s << 0 << 3 << u"abc"_s;
        // The emoji takes two UTF-16 units, so the size is 4 and one unit is too many. Removing
        // just position 3 would leave half a pair, so the range starts at 2 and the result is
        // shorter than the limit.
        QTest::newRow("pareja sustituta") << u"ab\U0001F499"_s << 4 << 3 << u"ab"_s;
        // Here the cut covers positions 3 and 4, right behind the pair at 1 and 2, and needs no
        // widening.
        QTest::newRow("pareja antes del corte") << u"a\U0001F499cd"_s << 5 << 3 << u"a\U0001F499"_s;
        // The cut of one unit would begin at 2, inside the pair, and moves back to 1.
        QTest::newRow("corte al final de una pareja") << u"a\U0001F499"_s << 3 << 2 << u"a"_s;
    }
    void sobrante()
    {
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(int, limite);
        QFETCH(QString, queda);
        QString r = texto;
        // The range is half open, from first up to but not including second, and there is none
        // when the text fits.
        if (const auto s = bl::chat::sobrante(texto, cursor, limite))
            r.remove(s->first, s->second - s->first);
        QCOMPARE(r, queda);
        // Compared with <= because sparing a surrogate pair may remove one unit more than the
        // excess.
        QVERIFY(limite <= 0 || r.size() <= limite);
    }

    void textoEnviado()
    {
        // Blanks go from both ends only; the breaks inside the last text are kept.
        QCOMPARE(textoAEnviar(u"  hola \n"_s), std::optional<QString>(u"hola"_s));
        // Text made only of blanks counts as nothing to send, the no-break space and the
        // ideographic space included.
        QCOMPARE(textoAEnviar(u" \t\n\u00A0\u3000"_s), std::nullopt);
        QCOMPARE(textoAEnviar(QString()), std::nullopt);
        QCOMPARE(textoAEnviar(u"a\n\nb"_s), std::optional<QString>(u"a\n\nb"_s));
    }

    // Both conditions must hold: the program in the foreground and tab 4 shown. The last row fails
    // both.
    void sondeo_data()
    {
        QTest::addColumn<bool>("activa");
        QTest::addColumn<int>("pestana");
        QTest::addColumn<bool>("pide");
        QTest::newRow("en primer plano, Comunidad") << true << 4 << true;
        QTest::newRow("en primer plano, Inicio") << true << 0 << false;
        QTest::newRow("en primer plano, Rankings") << true << 3 << false;
        QTest::newRow("en segundo plano, Comunidad") << false << 4 << false;
        QTest::newRow("en segundo plano, Inicio") << false << 0 << false;
    }
    void sondeo()
    {
        QFETCH(bool, activa);
        QFETCH(int, pestana);
        QFETCH(bool, pide);
        QCOMPARE(debeSondear(activa, pestana), pide);
    }
};

// Makes a QCoreApplication, so no display is needed; a test here that used windows or fonts would
// need another main. The moc file is included below because the Q_OBJECT class lives in this
// source file.
QTEST_GUILESS_MAIN(PruebaLogicaChat)
#include "prueba_logica_chat.moc"
