/*
 * Turns raw settings values into the texts of a screen, and slider positions into values fit to be
 * stored; these functions keep no state. The update check is a coroutine: it shows a notice, waits
 * for the answer, then opens the download address or says there is nothing newer, and reports
 * which of the two happened. C++ and QML share one instance, since create() hands out the object
 * of i().
 */
#include "logica_ajustes.h"

#include "actualizaciones/actualizaciones.h"
#include "downloads/downloads.h"
#include "prefs/preferencias.h"
#include "puente/resultado_qml.h"
#include "ui/enlaces/enlaces.h"
#include "ui/nav/app_nav.h"
#include "ui/reproductor/logica_reproductor.h"
#include "ui/vistas/avisos.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

LogicaAjustes &LogicaAjustes::i()
{
    static LogicaAjustes instancia;
    return instancia;
}

LogicaAjustes *LogicaAjustes::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QString LogicaAjustes::textoFundido(int segundos)
{
    if (segundos <= 0)
        return u"Desactivado"_s;
    return u"La canción baja de volumen sus últimos %1 s y la siguiente entra suave"_s.arg(segundos);
}

QString LogicaAjustes::etiquetaFundido(int segundos)
{
    return segundos <= 0 ? u"No"_s : u"%1 s"_s.arg(segundos);
}

int LogicaAjustes::fundidoDeDeslizador(double valor)
{
    // Rounding NaN or an infinity to an integer has no defined result, so both are turned into
    // "off" first.
    if (!std::isfinite(valor))
        return 0;
    return std::clamp(int(std::lround(valor)), 0, fundidoMaximo);
}

QString LogicaAjustes::textoVelocidad(double velocidad)
{
    return velocidad == 1.0 ? u"Normal"_s : LogicaReproductor::textoVelocidad(velocidad);
}

QString LogicaAjustes::etiquetaEscala(double escala)
{
    // Rounded because the product is not exact in binary: 1.1 × 100 comes out slightly above 110.
    return u"%1 %"_s.arg(std::lround(escala * 100.0));
}

double LogicaAjustes::escalaDeDeslizador(double valor)
{
    if (!std::isfinite(valor))
        return 1.0;
    // 1.26 becomes 12.6, then 13, then 1.3. The limit is applied after the rounding, so the step
    // cannot push the value out of range.
    return Preferencias::limitarEscala(std::round(valor * 10.0) / 10.0);
}

QString LogicaAjustes::megas(qint64 bytes)
{
    // A negative size counts as 0 and reads "0.0".
    const double mb = double(std::max<qint64>(bytes, 0)) / 1048576.0;
    // QString::number never uses the locale: the separator is a point.
    // Rounded to one decimal first, so 9.96 MB reads "10", not "10.0".
    const double unDecimal = std::round(mb * 10.0) / 10.0;
    if (unDecimal < 10.0)
        return QString::number(unDecimal, 'f', 1);
    // Rounds mb itself and not the one-decimal value: 10.46 reads "10", whereas going through 10.5
    // would give "11".
    return QString::number(std::llround(mb));
}

QString LogicaAjustes::tituloDescargas(int canciones)
{
    return u"%1 canciones descargadas"_s.arg(canciones);
}

QString LogicaAjustes::subtituloDescargas(double bytes)
{
    return u"Ocupan "_s + megas(qint64(bytes)) + u" MB en este dispositivo"_s;
}

double LogicaAjustes::bytesDescargas(int revision)
{
    Q_UNUSED(revision);
    return Downloads::i().espacioUsadoVista();
}

QString LogicaAjustes::subtituloHistorial(int canciones)
{
    if (canciones <= 0)
        return u"No hay nada apuntado"_s;
    return u"%1 canciones escuchadas en este dispositivo"_s.arg(canciones);
}

QStringList LogicaAjustes::filasCuenta(bool conSesion)
{
    if (!conSesion)
        return {u"iniciarSesion"_s};
    return {u"cuenta"_s, u"editarPerfil"_s};
}

QString LogicaAjustes::subtituloCuenta(const QString &usuario, const QString &correo)
{
    return u"@"_s + usuario + u" · "_s + correo;
}

QString LogicaAjustes::inicial(const QString &nombre)
{
    if (nombre.isEmpty())
        return {};
    // A character outside the basic plane is two code units.
    const int largo = nombre.at(0).isHighSurrogate() && nombre.size() > 1 ? 2 : 1;
    // Taking one unit of a surrogate pair would leave half a character, which cannot be drawn.
    return nombre.left(largo).toUpper();
}

QStringList LogicaAjustes::pestanas()
{
    QStringList nombres;
    // The names keep the order of AppNav::pestanas, so a position in this list is also a position
    // in that table; pestanaElegida() relies on this list's length for its upper bound.
    for (const PestanaNav &p : AppNav::pestanas)
        nombres.append(QString::fromUtf16(p.nombre));
    return nombres;
}

int LogicaAjustes::pestanaElegida(const QVariant &indice)
{
    bool ok = false;
    const qint64 i = indice.toLongLong(&ok);
    // The index is checked while still 64 bits wide. Narrowed first, 4294967297 would wrap to 1
    // and pass for a real tab; here it falls back to 0.
    if (!ok || !indice.isValid() || i < 0 || i >= pestanas().size())
        return 0;
    return int(i);
}

QString LogicaAjustes::textoVersion(const QString &version)
{
    return u"Versión "_s + (version.isEmpty() ? u"…"_s : version);
}

QCoro::QmlTask LogicaAjustes::buscarActualizacion(QQuickItem *vista)
{
    // The raw pointer becomes a QPointer here, and the coroutine keeps its own copy, which turns
    // null if the item is destroyed during the wait.
    return _buscarActualizacion(vista);
}

QCoro::Task<QVariant> LogicaAjustes::_buscarActualizacion(QPointer<QQuickItem> vista)
{
    Avisos::i().aviso(vista, u"Buscando…"_s);
    // Never fails: a failed check reads as no update.
    const std::optional<Actualizacion> nueva = co_await bl::buscarActualizacion();
    // The user may have left the screen during the wait. Nothing is opened or shown then, but the
    // task still settles, so its caller is not left hanging.
    if (!vista)
        co_return bl::qml::exito(QString());
    if (nueva) {
        // The address is the origin's (http or https); anything else is
        // refused by abrirFuera and logged.
        Enlaces::i().abrirFuera(nueva->url());
        co_return bl::qml::exito(u"abierta"_s);
    }
    Avisos::i().aviso(vista, u"Ya tienes la última versión"_s);
    co_return bl::qml::exito(u"ultima"_s);
}

QCoro::QmlTask LogicaAjustes::borrarBusquedas()
{
    return bl::qml::resultado(Preferencias::i().borrarBusquedas());
}
