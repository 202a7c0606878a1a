#pragma once

#include "models/resumen.h"
#include "puente/registro_qml.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

// The listening summary's decisions: which story pages a summary has, the
// period and the texts of each page, and the first load that opens on the
// latest year.
namespace bl::resumen {

// Page names, in story order.
inline constexpr auto portada = "portada";
inline constexpr auto minutos = "minutos";
inline constexpr auto numero1 = "numero1";
inline constexpr auto top = "top";
inline constexpr auto artistas = "artistas";
inline constexpr auto obras = "obras";
inline constexpr auto racha = "racha";
inline constexpr auto tipoMes = "tipoMes";
inline constexpr auto final_ = "final";
inline constexpr auto vacio = "vacio";

// The pages of a summary: only the empty one without listening; pages whose
// data is missing are left out.
[[nodiscard]] QStringList paginas(const Resumen &r);
// The seconds listened as whole minutes, rounded to the nearest.
[[nodiscard]] qint64 minutosDe(const Resumen &r);
// "desde siempre" for the whole history, else "en " and the year.
[[nodiscard]] QString periodo(std::optional<int> anio);
// The comparison under the minutes, "" up to 59 minutes.
[[nodiscard]] QString comparacion(qint64 minutos);
// 12345 as 12.345.
[[nodiscard]] QString conPuntos(qint64 n);
// "enero" … "diciembre"; "" outside 1–12.
[[nodiscard]] QString nombreMes(qint64 mes);
// The month is shown only when it names one of the twelve.
[[nodiscard]] bool hayMes(const Resumen &r);
// The first work's share of all works' listens, in whole percent.
[[nodiscard]] qint64 cuotaPrimeraObra(const Resumen &r);
// A colour of the service in the "#rrggbb" form, or the fallback.
[[nodiscard]] QString colorO(const std::optional<QString> &hex, const QString &porDefecto);
// The page's background gradient, top-left stop first.
[[nodiscard]] QStringList fondo(const QString &pagina, const Resumen &r);

// The first load: with no year chosen and the answer listing years, the
// latest year is asked for instead. Gives the summary and the year it is of.
struct Cargado {
    Resumen resumen;
    std::optional<int> anio;
};
[[nodiscard]] QCoro::Task<Cargado> cargar(std::optional<int> anio, bool primeraCarga);

} // namespace bl::resumen

class LogicaResumen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // How long a page stays (7 s); tests make it shorter.
    Q_PROPERTY(int duracionPagina READ duracionPagina NOTIFY duracionPaginaChanged)

public:
    static LogicaResumen &i();
    static LogicaResumen *create(QQmlEngine *, QJSEngine *);

    static constexpr int kDuracionPagina = 7000;
    [[nodiscard]] int duracionPagina() const { return _duracion; }
    void setDuracionPagina(int ms);

    // valor: {resumen, anio (undefined for the whole history)}. `anio`
    // undefined or null asks for the whole history.
    Q_INVOKABLE QCoro::QmlTask cargar(const QVariant &anio, bool primeraCarga);

    [[nodiscard]] static QStringList paginas(const Resumen &r) { return bl::resumen::paginas(r); }
    Q_INVOKABLE [[nodiscard]] static QStringList paginas(const QVariant &r)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return paginas(x); });
    }
    [[nodiscard]] static qint64 minutos(const Resumen &r) { return bl::resumen::minutosDe(r); }
    Q_INVOKABLE [[nodiscard]] static qint64 minutos(const QVariant &r)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return minutos(x); });
    }
    Q_INVOKABLE [[nodiscard]] static QString periodo(const QVariant &anio);
    Q_INVOKABLE [[nodiscard]] static QString comparacion(qint64 minutos)
    {
        return bl::resumen::comparacion(minutos);
    }
    Q_INVOKABLE [[nodiscard]] static QString conPuntos(qint64 n) { return bl::resumen::conPuntos(n); }
    [[nodiscard]] static QStringList fondo(const QString &pagina, const Resumen &r)
    {
        return bl::resumen::fondo(pagina, r);
    }
    Q_INVOKABLE [[nodiscard]] static QStringList fondo(const QString &pagina, const QVariant &r)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return fondo(pagina, x); });
    }
    // The texts of the pages.
    [[nodiscard]] static QString lineaReproducciones(const Resumen &r);
    Q_INVOKABLE [[nodiscard]] static QString lineaReproducciones(const QVariant &r)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return lineaReproducciones(x); });
    }
    Q_INVOKABLE [[nodiscard]] static QString vecesEscuchada(qint64 veces);
    [[nodiscard]] static QString subtitulo(const Song &s);
    Q_INVOKABLE [[nodiscard]] static QString subtitulo(const QVariant &s)
    {
        return bl::qml::conRegistro<Song>(s, [&](const Song &x) { return subtitulo(x); });
    }
    Q_INVOKABLE [[nodiscard]] static QString sufijoRacha(qint64 dias);
    [[nodiscard]] static QString diasConMusica(const Resumen &r, const QVariant &anio);
    Q_INVOKABLE [[nodiscard]] static QString diasConMusica(const QVariant &r, const QVariant &anio)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return diasConMusica(x, anio); });
    }
    [[nodiscard]] static QString cuotaObra(const Resumen &r);
    Q_INVOKABLE [[nodiscard]] static QString cuotaObra(const QVariant &r)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return cuotaObra(x); });
    }
    [[nodiscard]] static QString tipoPlural(const Resumen &r);
    Q_INVOKABLE [[nodiscard]] static QString tipoPlural(const QVariant &r)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return tipoPlural(x); });
    }
    [[nodiscard]] static bool hayMes(const Resumen &r) { return bl::resumen::hayMes(r); }
    Q_INVOKABLE [[nodiscard]] static bool hayMes(const QVariant &r)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return hayMes(x); });
    }
    Q_INVOKABLE [[nodiscard]] static QString nombreMes(qint64 mes) { return bl::resumen::nombreMes(mes); }
    [[nodiscard]] static QString cierre(const Resumen &r, const QVariant &anio);
    Q_INVOKABLE [[nodiscard]] static QString cierre(const QVariant &r, const QVariant &anio)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return cierre(x, anio); });
    }
    Q_INVOKABLE [[nodiscard]] static QString textoVacio(const QVariant &anio);
    // The year chips: the summary's years in reverse order.
    [[nodiscard]] static QVariantList aniosChips(const Resumen &r);
    Q_INVOKABLE [[nodiscard]] static QVariantList aniosChips(const QVariant &r)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return aniosChips(x); });
    }
    // A work's colour, or the fallback given.
    Q_INVOKABLE [[nodiscard]] static QString colorObra(const QString &color, const QString &porDefecto);
    // The top songs as songs, in order, for the queue.
    [[nodiscard]] static QVariantList cancionesTop(const Resumen &r);
    Q_INVOKABLE [[nodiscard]] static QVariantList cancionesTop(const QVariant &r)
    {
        return bl::qml::conRegistro<Resumen>(r, [&](const Resumen &x) { return cancionesTop(x); });
    }
    // The year of a QML value: undefined, null or not a number is none.
    [[nodiscard]] static std::optional<int> anioDe(const QVariant &v);

Q_SIGNALS:
    void duracionPaginaChanged();

private:
    LogicaResumen() = default;
    int _duracion = kDuracionPagina;
};
