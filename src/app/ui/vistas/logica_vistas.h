#pragma once

#include "models/song.h"
#include "puente/registro_qml.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

// The decisions the shared views make, kept out of QML so they are tested:
// the wheel of horizontal strips, the strip's arrows, the avatar colour,
// the unread badge and scrolling to what the keyboard focuses.
namespace bl::vistas {

// Where a wheel event moves a horizontal strip: the horizontal delta, or
// the vertical one while Shift is held; nothing (event left to the page)
// when there is no amount or the strip would not move.
[[nodiscard]] std::optional<double> objetivoRueda(
    double dx, double dy, bool mayusculas, double posicion, double maximo);

// Whether a strip has more to show before / after its position (4-pixel
// tolerance), and where an arrow takes it: 0.8 of the visible width.
[[nodiscard]] bool hayAnteriores(double posicion);
[[nodiscard]] bool haySiguientes(double posicion, double maximo);
[[nodiscard]] double destinoFlecha(double posicion, double visible, double maximo, int sentido);

// Where a view scrolled along one axis goes so that the span [desde, hasta]
// (content coordinates) shows whole with `margen` around it: the nearest
// position that does, within [minimo, maximo]; nothing when it shows already.
// A span longer than the view shows from its start.
[[nodiscard]] std::optional<double> posicionParaMostrar(
    double desde, double hasta, double posicion, double visible, double minimo, double maximo, double margen);

// One of five colours for a user picture: by the profile's id, else by a
// stable hash of the initial text.
[[nodiscard]] QColor colorAvatar(std::optional<qint64> id, const QString &inicial);

// The unread badge: nothing at 0, the number up to 9, "9+" from 10.
[[nodiscard]] QString textoInsignia(int n);

// Where a pop-up menu of size `menu` goes so that one of its corners lies at
// `punto`, extending right and down where there is room in `ventana` (less
// `margen` at the edges), else left or up; pushed inside the window only
// when it fits neither way.
[[nodiscard]] QPointF esquinaMenu(QPointF punto, QSizeF menu, QSizeF ventana, double margen);
// What a screen reader says of a song row: the title, the type and the
// artist as the row shows them, the work, the duration, and whether it is
// the song playing ("sonando") or paused on it.
[[nodiscard]] QString nombreFilaCancion(const Song &cancion, bool conTipo, bool esActual, bool sonando);

} // namespace bl::vistas

class QQuickItem;

class LogicaVistas : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaVistas *create(QQmlEngine *, QJSEngine *);

    // NaN when the event is not claimed.
    Q_INVOKABLE static double objetivoRueda(
        double dx, double dy, bool mayusculas, double posicion, double maximo);
    Q_INVOKABLE static bool hayAnteriores(double posicion) { return bl::vistas::hayAnteriores(posicion); }
    Q_INVOKABLE static bool haySiguientes(double posicion, double maximo)
    {
        return bl::vistas::haySiguientes(posicion, maximo);
    }
    Q_INVOKABLE static double destinoFlecha(double posicion, double visible, double maximo, int sentido)
    {
        return bl::vistas::destinoFlecha(posicion, visible, maximo, sentido);
    }
    // `id` undefined or null for no profile.
    Q_INVOKABLE static QColor colorAvatar(const QVariant &id, const QString &inicial);
    Q_INVOKABLE static QString textoInsignia(int n) { return bl::vistas::textoInsignia(n); }
    static QString nombreFilaCancion(const Song &cancion, bool conTipo, bool esActual, bool sonando)
    {
        return bl::vistas::nombreFilaCancion(cancion, conTipo, esActual, sonando);
    }
    Q_INVOKABLE static QString nombreFilaCancion(
        const QVariant &cancion, bool conTipo, bool esActual, bool sonando)
    {
        return bl::qml::conRegistro<Song>(
            cancion, [&](const Song &x) { return nombreFilaCancion(x, conTipo, esActual, sonando); });
    }
    // Scrolls every flickable holding `item`, innermost first (a card's strip,
    // then its page), until the item shows whole: what Tab moves the focus
    // to comes into view, and strips further down build as they come near.
    Q_INVOKABLE static void mostrarEntero(QQuickItem *item);
    // Whether the keyboard moved the focus to `item`: a control shows its
    // visual focus, a text field only says its focus reason.
    Q_INVOKABLE static bool focoDeTeclado(QQuickItem *item);
    // A local file path as an address for Image ("" for none).
    Q_INVOKABLE static QUrl urlArchivo(const QString &ruta);
    Q_INVOKABLE static QPointF esquinaMenu(QPointF punto, QSizeF menu, QSizeF ventana, double margen)
    {
        return bl::vistas::esquinaMenu(punto, menu, ventana, margen);
    }
    // A control that reacts to the primary button only: Qt's buttons take
    // every button, so a right or middle click also clicked them.
    Q_INVOKABLE static void soloBotonPrincipal(QQuickItem *control);

private:
    using QObject::QObject;
};
