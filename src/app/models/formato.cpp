/*
 * Turns durations, counts and colour texts into display values using integer arithmetic and
 * explicit checks, with no state and no locale.
 */
#include "formato.h"

using namespace Qt::StringLiterals;

QString formatoDuracion(std::optional<qint64> segundos)
{
    if (!segundos || *segundos <= 0)
        return {};
    const qint64 s = *segundos;
    // Only the seconds are padded: 65 gives "1:05".
    return QString::number(s / 60) + u':' + QString::number(s % 60).rightJustified(2, u'0');
}

QString formatoDuracionLarga(qint64 segundos)
{
    if (segundos < 1)
        return {};
    const qint64 horas = segundos / 3600;
    const qint64 minutos = (segundos % 3600) / 60;
    // Under a minute still prints: 59 gives "0 min". From one hour on the minutes stay even at
    // zero, so 7200 gives "2 h 0 min".
    if (horas == 0)
        return QString::number(minutos) + u" min"_s;
    return QString::number(horas) + u" h "_s + QString::number(minutos) + u" min"_s;
}

namespace {

// n / unidad with one decimal rounded half up, in integers so that no
// binary fraction shifts a tie.
QString conUnidad(qint64 n, qint64 unidad, QChar sufijo)
{
    if (n % unidad == 0)
        return QString::number(n / unidad) + sufijo;
    // Not (n + unidad / 20) / (unidad / 10): that overflows near the top.
    const qint64 decima = unidad / 10;
    // For 1250 in thousands, 1250 / 100 is 12 with 50 left, which reaches 1000 / 20, so 13 tenths
    // print as "1.3K". 999950 rounds to 10000 tenths and prints "1000.0K", since the unit is
    // already chosen.
    const qint64 decimas = n / decima + (n % decima >= unidad / 20 ? 1 : 0);
    return QString::number(decimas / 10) + u'.' + QString::number(decimas % 10) + sufijo;
}

} // namespace

QString formatoNumero(qint64 n)
{
    if (n >= 1'000'000)
        return conUnidad(n, 1'000'000, u'M');
    if (n >= 1'000)
        return conUnidad(n, 1'000, u'K');
    // Negative numbers also end here, written in full.
    return QString::number(n);
}

std::optional<QColor> colorHex(const std::optional<QString> &texto)
{
    if (!texto)
        return std::nullopt;
    QString digitos = *texto;
    if (const qsizetype almohadilla = digitos.indexOf(u'#'); almohadilla >= 0)
        digitos.remove(almohadilla, 1);
    if (digitos.size() != 6)
        return std::nullopt;
    for (const QChar c : digitos) {
        // isDigit accepts digits of other scripts, so the ASCII limit is needed. After this loop
        // toUInt cannot fail.
        if (!(c.isDigit() && c.unicode() < 128) && !(c >= u'a' && c <= u'f') && !(c >= u'A' && c <= u'F'))
            return std::nullopt;
    }
    const uint rgb = digitos.toUInt(nullptr, 16);
    return QColor::fromRgba(0xFF000000u | rgb);
}
