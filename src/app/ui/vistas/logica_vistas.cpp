/*
 * Computes scroll positions, menu corners, avatar colours and spoken or displayed texts for the
 * shared views. The functions in `bl::vistas` work on plain values and use an empty optional for
 * "nothing to do"; `LogicaVistas` wraps them for QML, translating optionals and variants.
 * `mostrarEntero` is the one that moves things: it reads the geometry of each enclosing flickable,
 * asks `posicionParaMostrar` for a target and writes it back.
 */
#include "logica_vistas.h"

#include "models/bl.h"
#include "models/formato.h"
#include "theme/constantes_tema.h"

#include <QCryptographicHash>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace bl::vistas {

std::optional<double> posicionParaMostrar(
    double desde, double hasta, double posicion, double visible, double minimo, double maximo, double margen)
{
    if (visible <= 0 || maximo < minimo)
        return std::nullopt;
    double destino = posicion;
    // With a view of 100 at position 0 and a margin of 16, a span from 150 to 180 ends at 196 with
    // its margin, so the view moves to 96. A span of 90 needs 122 and does not fit, so its start
    // is aligned instead.
    if (hasta - desde + 2 * margen > visible || desde - margen < posicion)
        destino = desde - margen;
    else if (hasta + margen > posicion + visible)
        destino = hasta + margen - visible;
    destino = std::clamp(destino, minimo, maximo);
    // A move of under half a pixel counts as already in place. The test follows the clamp, so a
    // target beyond the limits also yields nothing once the view is at that limit.
    if (std::abs(destino - posicion) < 0.5)
        return std::nullopt;
    return destino;
}

namespace {
constexpr double kTolerancia = 4.0;
constexpr double kFraccionFlecha = 0.8;
constexpr QRgb kColoresAvatar[] = {
    bl::tema::acento, bl::tema::violeta, bl::tema::secundario, bl::tema::verde, bl::tema::ambar};
} // namespace

std::optional<double> objetivoRueda(double dx, double dy, bool mayusculas, double posicion, double maximo)
{
    // A horizontal delta wins even while Shift is held; a vertical one without Shift counts as no
    // amount.
    const double cantidad = dx != 0.0 ? dx : (mayusculas ? dy : 0.0);
    if (cantidad == 0.0)
        return std::nullopt;
    const double objetivo = std::clamp(posicion + cantidad, 0.0, std::max(0.0, maximo));
    if (objetivo == posicion)
        return std::nullopt;
    return objetivo;
}

bool hayAnteriores(double posicion)
{
    return posicion > kTolerancia;
}

bool haySiguientes(double posicion, double maximo)
{
    return posicion < maximo - kTolerancia;
}

double destinoFlecha(double posicion, double visible, double maximo, int sentido)
{
    // From 100 in a view of 400, forward leads to 100 + 0.8 * 400 = 420, if `maximo` allows it. A
    // `sentido` of 0 counts as forward. The inner max keeps the clamp's bounds in order when
    // `maximo` is negative.
    return std::clamp(
        posicion + (sentido < 0 ? -1.0 : 1.0) * kFraccionFlecha * visible, 0.0, std::max(0.0, maximo));
}

QColor colorAvatar(std::optional<qint64> id, const QString &inicial)
{
    quint64 clave;
    if (id) {
        // The sign is dropped so the remainder is a valid index: id -7 gives 7 % 5 = 2, the third
        // colour.
        clave = quint64(*id < 0 ? -*id : *id);
    } else {
        // A stable hash (not Qt's seeded qHash): the same initial gives the
        // same colour in every run.
        const QByteArray h = QCryptographicHash::hash(inicial.toUtf8(), QCryptographicHash::Md5);
        // The first two digest bytes form one number, high byte first: 0x01 and 0x02 give 258, and
        // 258 % 5 = 3 picks the fourth colour.
        clave = quint64(quint8(h[0])) << 8 | quint8(h[1]);
    }
    return QColor::fromRgba(kColoresAvatar[clave % 5]);
}

QPointF esquinaMenu(QPointF punto, QSizeF menu, QSizeF ventana, double margen)
{
    // Each axis is decided alone. With a window of 800, a margin of 8 and a menu of 200, a point
    // at 700 would reach 900, past 792, so the menu starts at 500.
    const auto eje = [margen](double p, double largo, double espacio) {
        if (p + largo <= espacio - margen)
            return p;
        if (p - largo >= margen)
            return p - largo;
        // The outer max comes last, so a menu longer than the window starts at the margin and
        // overflows only at the far end.
        return std::max(margen, std::min(p, espacio - margen - largo));
    };
    return {eje(punto.x(), menu.width(), ventana.width()), eje(punto.y(), menu.height(), ventana.height())};
}

QString nombreFilaCancion(const Song &cancion, bool conTipo, bool esActual, bool sonando)
{
    QStringList partes {cancion.title()};
    const QString subtitulo = cancion.subtitle();
    // Type and subtitle form one part, so the comma separates only whole facts; empty values are
    // left out rather than joined as blanks.
    if (conTipo)
        partes << (subtitulo.isEmpty() ? BL::nombreTipo(cancion.type())
                                       : BL::nombreTipo(cancion.type()) + u" · "_s + subtitulo);
    else if (!subtitulo.isEmpty())
        partes << subtitulo;
    if (cancion.work() && !cancion.work()->isEmpty())
        partes << *cancion.work();
    if (const QString duracion = formatoDuracion(cancion.duration()); !duracion.isEmpty())
        partes << duracion;
    if (esActual)
        partes << (sonando ? u"sonando"_s : u"en pausa"_s);
    return partes.join(u", "_s);
}

QString textoInsignia(int n)
{
    if (n <= 0)
        return {};
    return n >= 10 ? u"9+"_s : QString::number(n);
}

} // namespace bl::vistas

LogicaVistas *LogicaVistas::create(QQmlEngine *, QJSEngine *)
{
    static LogicaVistas *instancia = new LogicaVistas;
    QJSEngine::setObjectOwnership(instancia, QJSEngine::CppOwnership);
    return instancia;
}

double LogicaVistas::objetivoRueda(double dx, double dy, bool mayusculas, double posicion, double maximo)
{
    // NaN compares unequal to everything, itself included, so the QML side has to test it with
    // isNaN.
    return bl::vistas::objetivoRueda(dx, dy, mayusculas, posicion, maximo)
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

QColor LogicaVistas::colorAvatar(const QVariant &id, const QString &inicial)
{
    bool ok = false;
    // An id that does not convert to an integer is treated as no profile, and the initial decides
    // the colour.
    const qint64 n = id.isValid() && !id.isNull() ? id.toLongLong(&ok) : 0;
    return bl::vistas::colorAvatar(ok ? std::optional(n) : std::nullopt, inicial);
}

QUrl LogicaVistas::urlArchivo(const QString &ruta)
{
    return ruta.isEmpty() ? QUrl() : QUrl::fromLocalFile(ruta);
}

void LogicaVistas::soloBotonPrincipal(QQuickItem *control)
{
    if (control)
        control->setAcceptedMouseButtons(Qt::LeftButton);
}

bool LogicaVistas::focoDeTeclado(QQuickItem *item)
{
    if (!item)
        return false;
    if (item->property("visualFocus").toBool())
        return true;
    const QVariant razon = item->property("focusReason");
    return razon.isValid()
        && (razon.toInt() == Qt::TabFocusReason || razon.toInt() == Qt::BacktabFocusReason);
}

void LogicaVistas::mostrarEntero(QQuickItem *item)
{
    constexpr double margen = 16;
    for (QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        auto *contenido = p->property("contentItem").value<QQuickItem *>();
        if (!contenido)
            continue;
        // Mapped afresh for each flickable, because scrolling an inner one has already moved the
        // item within the outer one.
        const QRectF r = item->mapRectToItem(contenido, QRectF(0, 0, item->width(), item->height()));
        const auto eje = [&](double desde, double hasta, const char *pos, const char *tam, const char *origen,
                             const char *antes, const char *despues, double visible) {
            // The margins widen the range: with origin 0, margins of 10, content of 500 and a view
            // of 200 it runs from -10 to 310. Content shorter than the view would put the maximum
            // below the minimum, hence the max, which leaves a single position.
            const double minimo = p->property(origen).toDouble() - p->property(antes).toDouble();
            const double maximo = std::max(minimo,
                p->property(origen).toDouble() + p->property(tam).toDouble() + p->property(despues).toDouble()
                    - visible);
            if (const auto d = bl::vistas::posicionParaMostrar(
                    desde, hasta, p->property(pos).toDouble(), visible, minimo, maximo, margen))
                p->setProperty(pos, *d);
        };
        eje(r.left(), r.right(), "contentX", "contentWidth", "originX", "leftMargin", "rightMargin",
            p->width());
        eje(r.top(), r.bottom(), "contentY", "contentHeight", "originY", "topMargin", "bottomMargin",
            p->height());
    }
}
