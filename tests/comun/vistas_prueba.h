#pragma once

#include <QAccessible>
#include <QPoint>
#include <QString>
#include <QVariant>

class QQuickItem;
class QQuickWindow;
class Song;

namespace pruebas {

// Finding and driving items of a real window, as a user sees them. The
// finders pass over items still being built (see seVe).

// Shown and fully built. A view's delegate made asynchronously (a list's
// rows beyond its edge) hangs in the view, visible, unplaced, while its
// bindings run a slice at a time: its properties are not yet its own.
// Collect rows of a list with this, or better ask the list (itemAtIndex).
[[nodiscard]] bool seVe(QQuickItem *i);
// The first visible descendant of `desde` whose property has the value.
[[nodiscard]] QQuickItem *conPropiedad(QQuickItem *desde, const char *propiedad, const QVariant &valor);
// The first visible descendant of `desde` with this objectName.
[[nodiscard]] QQuickItem *porNombre(QQuickItem *desde, const QString &nombre);
// conPropiedad and porNombre, waited for up to `ms` (parts of a view build
// as data comes); null when nothing came or `desde` went away.
[[nodiscard]] QQuickItem *esperarConPropiedad(
    QQuickItem *desde, const char *propiedad, const QVariant &valor, int ms = 10000);
[[nodiscard]] QQuickItem *esperarPorNombre(QQuickItem *desde, const QString &nombre, int ms = 10000);
// The song row (not its list wrapper) below `desde` that shows `cancion`.
[[nodiscard]] QQuickItem *filaDe(QQuickItem *desde, const Song &cancion);
// The item's centre in window coordinates.
[[nodiscard]] QPoint centro(QQuickItem *i);
// Scrolls the flickables holding `i` until it shows whole, its page's with
// `i` a third of the way down; false when it never lies inside the window.
[[nodiscard]] bool traerALaVista(QQuickItem *i, QQuickWindow *ventana);
// Scrolls `i` into view and clicks its centre; false when it is null or
// never comes into the window.
bool pulsarALaVista(QQuickItem *i, QQuickWindow *ventana);
// Scrolls the vertical flickable `vista` down a view at a time, as a user
// looking for something further down the page would, until a visible item
// inside it has the property's value (parts of a page build as they come
// near); that item, or null at the end of the page.
[[nodiscard]] QQuickItem *buscarBajando(QQuickItem *vista, const char *propiedad, const QVariant &valor);
// Waits until the pop-up, menu, dialog or sheet holding `dentro` has
// finished coming in (its enter transition moves and scales what a click
// would aim at); false when it never does.
[[nodiscard]] bool esperarAbierto(QQuickItem *dentro);
// Waits until a click on `dentro` would reach it as far as pop-ups go: the
// pop-up holding it has finished coming in, or, for an item in no pop-up,
// no pop-up is shown any more (one fading out still takes the click).
// Unlike esperarAbierto it looks at nothing else; false when that never
// happens (a closing pop-up holds `dentro`, say).
[[nodiscard]] bool esperarEmergente(QQuickItem *dentro);
// Whether a menu, sheet or dialog (a tool tip aside) is shown in the window,
// coming in, open or fading out.
[[nodiscard]] bool hayEmergente(QQuickWindow *ventana);
// Types plain ASCII text key by key into the window's focus item.
void teclear(QQuickWindow *ventana, const char *texto);
// Drags with the left button from `desde` to `hasta` in small steps, the
// way a hand moves, so drag handlers pass their threshold.
void arrastrar(QQuickWindow *ventana, QPoint desde, QPoint hasta);

// What a screen reader hears of an item: its role and its name.
[[nodiscard]] QAccessible::Role rolAccesible(QQuickItem *i);
[[nodiscard]] QString nombreAccesible(QQuickItem *i);
// The first visible descendant of `desde` whose accessible name is `nombre`.
[[nodiscard]] QQuickItem *porNombreAccesible(QQuickItem *desde, const QString &nombre);
// Presses the item the way a screen reader does, through its press action;
// false when it offers none.
bool pulsarAccesible(QQuickItem *i);

} // namespace pruebas
