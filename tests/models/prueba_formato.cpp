// Formatting routines and song types, as the views show them.
#include "prueba_formato.h"

#include "models/bl.h"
#include "models/formato.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Absent, zero and negative durations all give an empty text, so a view shows nothing instead of
// 0:00.
void PruebaFormato::duracion_data()
{
    QTest::addColumn<QVariant>("segundos");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("ausente") << QVariant() << QString();
    QTest::newRow("cero") << QVariant(0) << QString();
    QTest::newRow("negativo") << QVariant(-5) << QString();
    QTest::newRow("59") << QVariant(59) << u"0:59"_s;
    QTest::newRow("65") << QVariant(65) << u"1:05"_s;
    // Minutes are not folded into hours: 3725 = 62 × 60 + 5.
    QTest::newRow("sin horas") << QVariant(3725) << u"62:05"_s;
}

void PruebaFormato::duracion()
{
    QFETCH(QVariant, segundos);
    QFETCH(QString, esperado);
    // An invalid variant becomes an empty optional, so the typed function and the BL one, which
    // takes the variant itself, are held to the same result.
    const auto s = segundos.isValid() ? std::optional<qint64>(segundos.toLongLong()) : std::nullopt;
    QCOMPARE(formatoDuracion(s), esperado);
    QCOMPARE(BL::formatoDuracion(segundos), esperado);
}

void PruebaFormato::duracionLarga_data()
{
    QTest::addColumn<qint64>("segundos");
    QTest::addColumn<QString>("esperado");
    // Only zero is blank. Seconds are cut off, not rounded, so 59 gives 0 min, and 3725 = 3600 +
    // 125 gives 1 h 2 min.
    QTest::newRow("0") << qint64(0) << QString();
    QTest::newRow("59") << qint64(59) << u"0 min"_s;
    QTest::newRow("125") << qint64(125) << u"2 min"_s;
    QTest::newRow("3725") << qint64(3725) << u"1 h 2 min"_s;
    QTest::newRow("7200") << qint64(7200) << u"2 h 0 min"_s;
}

void PruebaFormato::duracionLarga()
{
    QFETCH(qint64, segundos);
    QFETCH(QString, esperado);
    QCOMPARE(formatoDuracionLarga(segundos), esperado);
}

void PruebaFormato::numero_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("0") << qint64(0) << u"0"_s;
    QTest::newRow("999") << qint64(999) << u"999"_s;
    // Exact multiples lose the decimal; other values keep one.
    QTest::newRow("1000") << qint64(1000) << u"1K"_s;
    QTest::newRow("1234") << qint64(1234) << u"1.2K"_s;
    // 1.25 is an exact tie in binary, which printf-style formatting would usually round to the
    // even 1.2; here it must go up.
    QTest::newRow("empate hacia arriba") << qint64(1250) << u"1.3K"_s;
    QTest::newRow("1050") << qint64(1050) << u"1.1K"_s;
    QTest::newRow("15000") << qint64(15000) << u"15K"_s;
    // The unit is chosen before rounding: 999999 is below a million, so 999.999 rounds to 1000.0
    // and stays in K.
    QTest::newRow("999999") << qint64(999999) << u"1000.0K"_s;
    QTest::newRow("2000000") << qint64(2000000) << u"2M"_s;
    QTest::newRow("2345678") << qint64(2345678) << u"2.3M"_s;
    // Negative numbers are written plainly, however large their magnitude.
    QTest::newRow("negativo") << qint64(-5000) << u"-5000"_s;
    // Catches a rounding step that adds to the number before dividing, which would overflow at
    // this value.
    QTest::newRow("el mayor sin desbordar") << std::numeric_limits<qint64>::max() << u"9223372036854.8M"_s;
}

void PruebaFormato::numero()
{
    QFETCH(qint64, n);
    QFETCH(QString, esperado);
    QCOMPARE(formatoNumero(n), esperado);
}

void PruebaFormato::color_data()
{
    QTest::addColumn<QVariant>("texto");
    QTest::addColumn<QVariant>("esperado");
    QTest::newRow("ausente") << QVariant() << QVariant();
    // Six digits carry no alpha, so the expected value has FF in front: fully opaque.
    QTest::newRow("con #") << QVariant(u"#1e4d9c"_s) << QVariant(0xFF1E4D9Cu);
    QTest::newRow("sin #") << QVariant(u"1e4d9c"_s) << QVariant(0xFF1E4D9Cu);
    QTest::newRow("mayúsculas") << QVariant(u"#ABCDEF"_s) << QVariant(0xFFABCDEFu);
    // One # is dropped wherever it stands. With two, as in "##123456", one remains and the text is
    // refused.
    QTest::newRow("# en medio") << QVariant(u"1e#4d9c"_s) << QVariant(0xFF1E4D9Cu);
    QTest::newRow("tres cifras") << QVariant(u"#fff"_s) << QVariant();
    QTest::newRow("no hexadecimal") << QVariant(u"#zzzzzz"_s) << QVariant();
    // Six characters long, but a sign is not a digit; a number parser that accepts signs would let
    // it through.
    QTest::newRow("signo") << QVariant(u"-12345"_s) << QVariant();
    QTest::newRow("dos #") << QVariant(u"##123456"_s) << QVariant();
    QTest::newRow("vacío") << QVariant(u""_s) << QVariant();
}

void PruebaFormato::color()
{
    QFETCH(QVariant, texto);
    QFETCH(QVariant, esperado);
    const auto entrada = texto.isValid() ? std::optional<QString>(texto.toString()) : std::nullopt;
    const auto c = colorHex(entrada);
    // An invalid variant in the expected column stands for "no colour", so validity is compared
    // before the value is read.
    QCOMPARE(c.has_value(), esperado.isValid());
    if (c)
        QCOMPARE(c->rgba(), esperado.toUInt());
    // Only validity is compared for the BL version; the value itself is checked on colorHex above.
    QCOMPARE(BL::colorHex(texto).isValid(), esperado.isValid());
}

void PruebaFormato::tipos_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<uint>("color");
    QTest::newRow("opening") << u"opening"_s << u"Opening"_s << 0xFF3B6FE0u;
    QTest::newRow("ending") << u"ending"_s << u"Ending"_s << 0xFF8B5CF6u;
    QTest::newRow("ost") << u"ost"_s << u"Soundtrack"_s << 0xFF10B981u;
    QTest::newRow("character_song") << u"character_song"_s << u"Character Song"_s << 0xFFE5484Du;
    QTest::newRow("special_theme") << u"special_theme"_s << u"Special Theme"_s << 0xFFD97706u;
    QTest::newRow("other") << u"other"_s << u"Otro"_s << 0xFF64748Bu;
    // Matching is case-sensitive, so "Opening" falls back to the name and colour of "other", as an
    // empty type does.
    QTest::newRow("mayúsculas no cuentan") << u"Opening"_s << u"Otro"_s << 0xFF64748Bu;
    QTest::newRow("vacío") << QString() << u"Otro"_s << 0xFF64748Bu;
}

void PruebaFormato::tipos()
{
    QFETCH(QString, tipo);
    QFETCH(QString, nombre);
    QFETCH(uint, color);
    // Name and colour are looked up by separate calls, so both are checked for each type, the
    // fallback included.
    QCOMPARE(BL::nombreTipo(tipo), nombre);
    QCOMPARE(BL::tipo(tipo).rgba(), color);
}
