/*
 * Pure functions of their arguments, except cuentaAtrasAhora, which reads the clock and passes it
 * to cuentaAtras. Times are in milliseconds, apart from the song's own length, which totalMs takes
 * in seconds and converts. Its result can serve as the total for valorDeslizador and textoTotal,
 * and both the countdown and the total are printed by _tiempo.
 */
#include "logica_reproductor.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

LogicaReproductor &LogicaReproductor::i()
{
    static LogicaReproductor instancia;
    return instancia;
}

LogicaReproductor *LogicaReproductor::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function-local static, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QString LogicaReproductor::_tiempo(double ms)
{
    // Catches NaN and infinity too, which cannot be cast to an integer.
    if (!std::isfinite(ms) || ms < 0)
        ms = 0;
    // The cast drops the fraction: 59999 ms prints 0:59.
    const auto segundos = static_cast<qint64>(ms / 1000.0);
    return QString::number(segundos / 60) + u':'
        + QStringLiteral("%1").arg(segundos % 60, 2, 10, QChar(u'0'));
}

QString LogicaReproductor::textoVelocidad(double velocidad)
{
    QString t = QString::number(velocidad, 'f', 2);
    // The two fixed decimals guarantee a point, which stops the trimming: 10.00 becomes "10." and
    // then "10", never "1".
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    t.replace(u'.', u',');
    return t + u'×';
}

double LogicaReproductor::velocidadDeDeslizador(double valor)
{
    // There are 20 steps per unit: 1.13 becomes 22.6, rounds to 23 and gives 1.15.
    return std::round(valor * 20.0) / 20.0;
}

bool LogicaReproductor::velocidadElegida(double opcion, double actual)
{
    // The tolerance absorbs floating-point error yet stays below the slider's 0.05 step.
    return std::abs(opcion - actual) < 0.01;
}

QString LogicaReproductor::etiquetaTemporizador(int minutos)
{
    if (minutos < 60)
        return QString::number(minutos) + u" minutos"_s;
    QString t = QString::number(minutos / 60) + u" h"_s;
    if (minutos % 60 != 0)
        t += u' ' + QString::number(minutos % 60) + u" min"_s;
    return t;
}

QString LogicaReproductor::textoMinutos(int minutos)
{
    if (minutos < 60)
        return QString::number(minutos) + u" minutos"_s;
    return QString::number(minutos / 60) + u" h "_s + QString::number(minutos % 60) + u" min"_s;
}

QString LogicaReproductor::avisoTemporizador(int minutos)
{
    return u"La música se parará en "_s + QString::number(minutos) + u" minutos"_s;
}

QString LogicaReproductor::cuentaAtras(const QDateTime &fin, const QDateTime &ahora)
{
    if (!fin.isValid())
        return u"Se parará al acabar la canción"_s;
    // An end already past counts as 0:00.
    const qint64 quedan = std::max<qint64>(0, ahora.msecsTo(fin));
    return u"Se parará dentro de "_s + _tiempo(static_cast<double>(quedan));
}

QString LogicaReproductor::cuentaAtrasAhora(const QDateTime &fin)
{
    return cuentaAtras(fin, QDateTime::currentDateTime());
}

double LogicaReproductor::totalMs(double duracionReproductorMs, double duracionCancionS)
{
    // A length of 0 counts as known here and keeps the song's own length from being used.
    if (std::isfinite(duracionReproductorMs) && duracionReproductorMs >= 0)
        return duracionReproductorMs;
    if (std::isfinite(duracionCancionS) && duracionCancionS >= 0)
        return duracionCancionS * 1000.0;
    return 0;
}

double LogicaReproductor::valorDeslizador(double posicionMs, double total)
{
    // Keeps the upper bound at 1 or more, so a zero or negative total still gives clamp a valid
    // range.
    const double maximo = std::max(total, 1.0);
    if (!std::isfinite(posicionMs))
        return 0;
    return std::clamp(posicionMs, 0.0, maximo);
}

QString LogicaReproductor::textoTotal(double total, double valor, bool restante)
{
    if (!restante)
        return _tiempo(std::round(total));
    // Both are rounded to whole milliseconds before subtracting: 200000 and 65000 give -2:15. A
    // position past the end gives -0:00.
    return u'-' + _tiempo(std::max(0.0, std::round(total) - std::round(valor)));
}

QString LogicaReproductor::nivelVolumen(double volumen)
{
    if (volumen <= 0)
        return u"silencio"_s;
    return volumen < 0.5 ? u"bajo"_s : u"alto"_s;
}

double LogicaReproductor::volumenTrasRueda(double volumen, double anguloY)
{
    // -1 lies outside the 0 to 1 volume range, so it cannot be mistaken for a new volume.
    if (anguloY == 0)
        return -1;
    return std::clamp(volumen + (anguloY > 0 ? 0.05 : -0.05), 0.0, 1.0);
}

bool LogicaReproductor::caben(const QString &boton, double ancho)
{
    // Buttons drop out one by one as the bar narrows: at 300 the speed and full-screen buttons
    // fit, but mini and the volume bar do not.
    if (boton == u"velocidad")
        return ancho >= 240;
    if (boton == u"pantallaCompleta")
        return ancho >= 288;
    if (boton == u"mini")
        return ancho >= 336;
    if (boton == u"barraVolumen")
        return ancho >= 446;
    return true; // letra, cola, temporizador and the mute button always stay
}
