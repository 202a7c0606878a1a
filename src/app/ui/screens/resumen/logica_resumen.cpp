/*
 * Turns a listening summary into what its story pages show: the page list, texts, figures and
 * gradient colours. The free functions in bl::resumen make the decisions, and LogicaResumen
 * exposes them to QML as a singleton, reading the year out of loosely typed QML values first. A
 * load runs from LogicaResumen::cargar through cargarVista to bl::resumen::cargar, which asks the
 * Api once or twice and returns the summary with the year it belongs to. Callers pass that year
 * back for the texts that name a period. Apart from the page duration, the singleton keeps no
 * state.
 */
#include "logica_resumen.h"

#include "api/api.h"
#include "models/bl.h"
#include "models/formato.h"
#include "puente/resultado_qml.h"
#include "theme/constantes_tema.h"

#include <QColor>
#include <QJSValue>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bl::resumen {

namespace {

QString nombre(QRgb c)
{
    // QColor ignores the alpha of a QRgb, so the leading ff never reaches the "#rrggbb" text.
    return QColor(c).name();
}

// The deep ends of the stories' gradients, and the two bright starts of
// their own.
constexpr QRgb nocheVioleta = 0xff15102a;
constexpr QRgb nocheAzul = 0xff1b1f5e;
constexpr QRgb esmeralda = 0xff10b981;
constexpr QRgb nocheEsmeralda = 0xff062b22;
constexpr QRgb nocheMorada = 0xff2a0f4d;
constexpr QRgb naranja = 0xffff9f43;
constexpr QRgb nocheNaranja = 0xff5e2a0a;

} // namespace

// A colour of the service in the "#rrggbb" form, or the fallback.
QString colorO(const std::optional<QString> &hex, const QString &porDefecto)
{
    const std::optional<QColor> c = colorHex(hex);
    return c ? c->name() : porDefecto;
}

// Order matters, since the list is the order of the story. One song is enough for numero1, but top
// needs two. A summary with plays, one song and no artists, works, type or month gives portada,
// minutos, numero1, racha and final.
QStringList paginas(const Resumen &r)
{
    if (r.plays() <= 0)
        return {QString::fromLatin1(vacio)};
    QStringList p {QString::fromLatin1(portada), QString::fromLatin1(minutos)};
    if (!r.topSongs().isEmpty())
        p << QString::fromLatin1(numero1);
    if (r.topSongs().size() >= 2)
        p << QString::fromLatin1(top);
    if (!r.topArtists().isEmpty())
        p << QString::fromLatin1(artistas);
    if (!r.topWorks().isEmpty())
        p << QString::fromLatin1(obras);
    p << QString::fromLatin1(racha);
    if (r.topType() || hayMes(r))
        p << QString::fromLatin1(tipoMes);
    p << QString::fromLatin1(final_);
    return p;
}

qint64 minutosDe(const Resumen &r)
{
    // Dividing as double keeps the fraction for the rounding: 89 s gives 1 minute and 90 s gives
    // 2.
    return std::llround(double(r.seconds()) / 60.0);
}

QString periodo(std::optional<int> anio)
{
    return anio ? u"en "_s + QString::number(*anio) : u"desde siempre"_s;
}

// The checks run from the largest unit down. 1440 minutes are 24 hours and give "1.0 días"; below
// that, whole films of 110 minutes are counted, so 220 gives 2 films. From 60 to 219 minutes there
// are fewer than two films and the hours are shown instead, 90 giving "1.5 horas".
QString comparacion(qint64 m)
{
    if (m <= 59)
        return {};
    const double horas = double(m) / 60.0;
    if (horas >= 24)
        return u"Eso son "_s + QString::number(horas / 24.0, 'f', 1) + u" días enteros de música"_s;
    const qint64 peliculas = m / 110;
    if (peliculas < 2)
        return u"Eso son "_s + QString::number(horas, 'f', 1) + u" horas de música"_s;
    return u"Te habría dado para ver "_s + QString::number(peliculas) + u" películas de Detective Orvel"_s;
}

QString conPuntos(qint64 n)
{
    QString cifras = QString::number(n < 0 ? -n : n);
    // Works from the right so that earlier insertions don't shift later positions: 1234567 becomes
    // 1234.567 at i = 4, then 1.234.567 at i = 1. The sign is put back afterwards, so it never
    // counts as a digit.
    for (qsizetype i = cifras.size() - 3; i > 0; i -= 3)
        cifras.insert(i, u'.');
    return n < 0 ? u"-"_s + cifras : cifras;
}

QString nombreMes(qint64 mes)
{
    static const QStringList meses {u"enero"_s, u"febrero"_s, u"marzo"_s, u"abril"_s, u"mayo"_s, u"junio"_s,
        u"julio"_s, u"agosto"_s, u"septiembre"_s, u"octubre"_s, u"noviembre"_s, u"diciembre"_s};
    return mes >= 1 && mes <= 12 ? meses.at(mes - 1) : QString();
}

bool hayMes(const Resumen &r)
{
    // A month number outside 1–12 counts as no month, which keeps paginas from adding tipoMes for
    // it alone.
    return r.topMonth() && !nombreMes(r.topMonth()->month()).isEmpty();
}

qint64 cuotaPrimeraObra(const Resumen &r)
{
    if (r.topWorks().isEmpty())
        return 0;
    qint64 suma = 0;
    for (const ObraResumen &o : r.topWorks())
        suma += o.times();
    // The share is of the works listed in the summary. Listens of 5, 2 and 1 give 5 * 100 / 8 =
    // 62.5, rounded to 63. The minimum of 1 avoids dividing by zero when every count is 0.
    return std::llround(double(r.topWorks().first().times()) * 100.0 / double(std::max<qint64>(1, suma)));
}

QStringList fondo(const QString &pagina, const Resumen &r)
{
    if (pagina == QLatin1String(portada))
        return {nombre(bl::tema::acento), nombre(bl::tema::violeta), nombre(nocheVioleta)};
    if (pagina == QLatin1String(minutos))
        return {nombre(bl::tema::secundario), nombre(nocheAzul)};
    if (pagina == QLatin1String(numero1)) {
        // The name is already normalised or the fallback, so QColor can parse it again to derive
        // the dark end: #804020 gives #201008.
        const QString c = colorO(r.topSongs().isEmpty() ? std::nullopt : r.topSongs().first().song().color(),
            nombre(bl::tema::tinteSinColor));
        const QColor base(c);
        // The same colour 75 % of the way to black.
        const QColor oscuro =
            QColor::fromRgbF(base.redF() * 0.25f, base.greenF() * 0.25f, base.blueF() * 0.25f);
        return {c, oscuro.name()};
    }
    if (pagina == QLatin1String(top))
        return {nombre(esmeralda), nombre(nocheEsmeralda)};
    if (pagina == QLatin1String(artistas))
        return {nombre(bl::tema::violeta), nombre(nocheMorada)};
    if (pagina == QLatin1String(obras)) {
        const std::optional<QString> c =
            r.topWorks().isEmpty() ? std::nullopt : std::optional<QString>(r.topWorks().first().color());
        return {colorO(c, nombre(bl::tema::tinteSinColor)), nombre(bl::tema::panelOscuro)};
    }
    if (pagina == QLatin1String(racha))
        return {nombre(naranja), nombre(nocheNaranja)};
    // The page may exist for its month alone, so a missing top type falls back to the colour of
    // "ost".
    if (pagina == QLatin1String(tipoMes))
        return {BL::tipo(r.topType() ? r.topType()->type() : u"ost"_s).name(), nombre(bl::tema::panelOscuro)};
    if (pagina == QLatin1String(final_))
        return {nombre(bl::tema::violeta), nombre(bl::tema::acento), nombre(nocheVioleta)};
    // Reached by the empty page and by any name not matched above.
    return {nombre(bl::tema::superficieAlta), nombre(bl::tema::fondo)};
}

// Both parameters are taken by value, so they stay valid in the coroutine while it waits for the
// Api.
QCoro::Task<Cargado> cargar(std::optional<int> anio, bool primeraCarga)
{
    Resumen r = co_await Api::i().resumen(anio);
    if (primeraCarga && !anio && !r.years().isEmpty()) {
        // The maximum is searched for, so the order of the years doesn't matter: 2022, 2024, 2023
        // asks for 2024. Updating anio as well keeps the returned year in step with the second
        // answer.
        const qint64 ultimo = *std::max_element(r.years().begin(), r.years().end());
        const std::optional<int> pedido = int(ultimo);
        anio = pedido;
        r = co_await Api::i().resumen(pedido);
    }
    co_return Cargado {r, anio};
}

} // namespace bl::resumen

namespace {

QCoro::Task<QVariantMap> cargarVista(std::optional<int> anio, bool primeraCarga)
{
    const bl::resumen::Cargado c = co_await bl::resumen::cargar(anio, primeraCarga);
    // An invalid QVariant reaches QML as undefined, the mark for the whole history.
    co_return QVariantMap {
        {u"resumen"_s, QVariant::fromValue(c.resumen)}, {u"anio"_s, c.anio ? QVariant(*c.anio) : QVariant()}};
}

} // namespace

LogicaResumen &LogicaResumen::i()
{
    static LogicaResumen instancia;
    return instancia;
}

LogicaResumen *LogicaResumen::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function static, so the QML engine must not take ownership and delete it.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

void LogicaResumen::setDuracionPagina(int ms)
{
    // Setting the same value emits nothing. The property has no WRITE, so only C++ can change it.
    if (ms == _duracion)
        return;
    _duracion = ms;
    Q_EMIT duracionPaginaChanged();
}

std::optional<int> LogicaResumen::anioDe(const QVariant &v)
{
    QVariant valor = v;
    // A QVariant holding a QJSValue is valid even when the script value is undefined, so it has to
    // be unwrapped before the checks below.
    if (valor.metaType() == QMetaType::fromType<QJSValue>())
        valor = valor.value<QJSValue>().toVariant();
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    bool ok = false;
    const int a = valor.toInt(&ok);
    return ok ? std::optional<int>(a) : std::nullopt;
}

QCoro::QmlTask LogicaResumen::cargar(const QVariant &anio, bool primeraCarga)
{
    // The year is read before the coroutine starts, so the task never holds the caller's QVariant
    // reference.
    return bl::qml::resultado(cargarVista(anioDe(anio), primeraCarga));
}

QString LogicaResumen::periodo(const QVariant &anio)
{
    return bl::resumen::periodo(anioDe(anio));
}

QString LogicaResumen::lineaReproducciones(const Resumen &r)
{
    return formatoNumero(r.plays()) + u" reproducciones · "_s + QString::number(r.distinct())
        + u" canciones distintas"_s;
}

QString LogicaResumen::vecesEscuchada(qint64 veces)
{
    return u"La escuchaste "_s + QString::number(veces) + u" veces"_s;
}

QString LogicaResumen::subtitulo(const Song &s)
{
    return s.subtitle();
}

QString LogicaResumen::sufijoRacha(qint64 dias)
{
    // The leading space is part of the suffix, ready to follow a number. Only 1 is singular; 0
    // takes "días".
    return dias == 1 ? u" día"_s : u" días"_s;
}

QString LogicaResumen::diasConMusica(const Resumen &r, const QVariant &anio)
{
    return u"Pusiste música "_s + QString::number(r.days()) + (r.days() == 1 ? u" día "_s : u" días "_s)
        + periodo(anio);
}

QString LogicaResumen::cuotaObra(const Resumen &r)
{
    if (r.topWorks().isEmpty())
        return {};
    return QString::number(bl::resumen::cuotaPrimeraObra(r)) + u" % de lo que escuchas es "_s
        + r.topWorks().first().name();
}

QString LogicaResumen::tipoPlural(const Resumen &r)
{
    return r.topType() ? BL::nombreTipo(r.topType()->type()) + u"s"_s : QString();
}

QString LogicaResumen::cierre(const Resumen &r, const QVariant &anio)
{
    return QString::number(bl::resumen::minutosDe(r)) + u" minutos "_s + periodo(anio)
        + u" con la música de Ilario Menvel"_s;
}

QString LogicaResumen::textoVacio(const QVariant &anio)
{
    return u"No has escuchado nada "_s + periodo(anio)
        + u" con tu cuenta. ¡Dale al play y vuelve más tarde!"_s;
}

QVariantList LogicaResumen::aniosChips(const Resumen &r)
{
    QVariantList v;
    // Nothing is sorted here: the chips start with the latest year only if the summary lists its
    // years in ascending order.
    for (auto it = r.years().crbegin(); it != r.years().crend(); ++it)
        v.append(*it);
    return v;
}

QString LogicaResumen::colorObra(const QString &color, const QString &porDefecto)
{
    return bl::resumen::colorO(color, porDefecto);
}

QVariantList LogicaResumen::cancionesTop(const Resumen &r)
{
    QVariantList v;
    for (const CancionResumen &c : r.topSongs())
        v.append(QVariant::fromValue(c.song()));
    return v;
}
