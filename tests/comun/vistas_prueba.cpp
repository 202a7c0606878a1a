/*
 * Finds items in a live Qt Quick scene, waits for them to settle and sends them mouse, keyboard
 * and accessibility input. The finders walk RaizPrueba::descendientes, keep what seVe accepts and
 * give null when nothing fits. The waits poll through QTest::qWaitFor, which runs the event loop,
 * so an item can be destroyed in the middle of one, which is why several hold theirs in a
 * QPointer.
 */
#include "vistas_prueba.h"

#include "models/song.h"
#include "raiz_prueba.h"
#include "ui/vistas/logica_vistas.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace pruebas {

bool seVe(QQuickItem *i)
{
    // isComponentComplete is protected; a pointer to it taken through a
    // subclass that makes it public calls it on any item.
    struct Completo : QQuickItem {
        using QQuickItem::isComponentComplete;
    };
    constexpr bool (QQuickItem::*completo)() const = &Completo::isComponentComplete;
    // isVisible() already takes hidden ancestors into account, but not opacity or scrolling, so an
    // accepted item may still lie outside the window.
    return i->isVisible() && (i->*completo)();
}

QQuickItem *conPropiedad(QQuickItem *desde, const char *propiedad, const QVariant &valor)
{
    for (QQuickItem *i : RaizPrueba::descendientes(desde)) {
        if (seVe(i) && i->property(propiedad) == valor)
            return i;
    }
    return nullptr;
}

QQuickItem *porNombre(QQuickItem *desde, const QString &nombre)
{
    for (QQuickItem *i : RaizPrueba::descendientes(desde)) {
        if (seVe(i) && i->objectName() == nombre)
            return i;
    }
    return nullptr;
}

QQuickItem *esperarConPropiedad(QQuickItem *desde, const char *propiedad, const QVariant &valor, int ms)
{
    // The wait runs events that may delete desde. Each try overwrites i, so it is null after a
    // timeout and stands in for qWaitFor's own result.
    QPointer<QQuickItem> d = desde;
    QQuickItem *i = nullptr;
    (void)QTest::qWaitFor([&] { return d && (i = conPropiedad(d, propiedad, valor)) != nullptr; }, ms);
    return d ? i : nullptr;
}

QQuickItem *esperarPorNombre(QQuickItem *desde, const QString &nombre, int ms)
{
    QPointer<QQuickItem> d = desde;
    QQuickItem *i = nullptr;
    (void)QTest::qWaitFor([&] { return d && (i = porNombre(d, nombre)) != nullptr; }, ms);
    return d ? i : nullptr;
}

QQuickItem *filaDe(QQuickItem *desde, const Song &cancion)
{
    for (QQuickItem *i : RaizPrueba::descendientes(desde)) {
        // Only the existence of descargada matters here, not its value: it tells the row from
        // other items that carry the same cancion.
        if (seVe(i) && i->property("descargada").isValid()
            && i->property("cancion") == QVariant::fromValue(cancion))
            return i;
    }
    return nullptr;
}

QPoint centro(QQuickItem *i)
{
    return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
}

bool traerALaVista(QQuickItem *i, QQuickWindow *ventana)
{
    // A card may lie beyond its strip's visible part too.
    LogicaVistas::mostrarEntero(i);
    for (QQuickItem *p = i->parentItem(); p; p = p->parentItem()) {
        if (p->inherits("QQuickFlickable")
            && p->property("flickableDirection").toInt() != 1 /* horizontal */) {
            const QPointF enP = i->mapToItem(p, QPointF(0, 0));
            // enP is measured from the visible part's top, so contentY turns it into a place in
            // the content. With contentY 400, the item at 500 and a height of 600, the result is
            // 700, which leaves the item at 200.
            const qreal y = p->property("contentY").toReal() + enP.y() - p->height() / 3;
            // A list's header lies above 0.
            const qreal arriba = p->property("originY").toReal() - p->property("topMargin").toReal();
            p->setProperty("contentY", std::max<qreal>(arriba, y));
            break;
        }
    }
    return QTest::qWaitFor([&] { return centro(i).y() > 0 && centro(i).y() < ventana->height(); });
}

bool pulsarALaVista(QQuickItem *i, QQuickWindow *ventana)
{
    if (!i || !traerALaVista(i, ventana))
        return false;
    // The centre is taken after the scrolling, which moves it. True means the click was sent, not
    // that this item got it: a pop-up on top may take it.
    QTest::mouseClick(ventana, Qt::LeftButton, {}, centro(i));
    return true;
}

QQuickItem *buscarBajando(QQuickItem *vista, const char *propiedad, const QVariant &valor)
{
    QPointer<QQuickItem> v = vista;
    for (;;) {
        QQuickItem *hallado = nullptr;
        // Give what came near a few frames to build.
        (void)QTest::qWaitFor(
            [&] { return v && (hallado = conPropiedad(v, propiedad, valor)) != nullptr; }, 500);
        if (hallado || !v)
            return hallado;
        const qreal y = v->property("contentY").toReal();
        // Worked out afresh each round, as the page may grow while it builds. With a height of 600
        // and content of 1500, contentY goes 0, 600, 900; the end is tested after the search, so
        // the last position is searched too.
        const qreal maximo = std::max<qreal>(0, v->property("contentHeight").toReal() - v->height());
        if (y >= maximo)
            return nullptr;
        v->setProperty("contentY", std::min(maximo, y + v->height()));
    }
}

namespace {

// The pop-up whose item holds `dentro`, or null.
QObject *emergenteDe(QQuickItem *dentro)
{
    for (QQuickItem *p = dentro; p; p = p->parentItem()) {
        // Qt's class for this is private, hence the test by name. parent() is the QObject owner,
        // the pop-up with its opened property, not the visual parent.
        if (p->inherits("QQuickPopupItem"))
            return p->parent();
    }
    return nullptr;
}

// A ceiling for a loaded machine: an idle one opens a pop-up in 200 ms.
constexpr int limiteEmergente = 10000;

} // namespace

bool esperarAbierto(QQuickItem *dentro)
{
    QPointer<QObject> popup = emergenteDe(dentro);
    QPointer<QQuickItem> item = dentro;
    return QTest::qWaitFor(
        [&] {
            if (!item)
                return false;
            if (popup && !popup->property("opened").toBool())
                return false;
            // opacity() and scale() give an item's own value, so the ancestors are checked one by
            // one. One that rests at another value keeps this false until the limit.
            for (QQuickItem *p = item; p; p = p->parentItem()) {
                if (p->opacity() < 1.0 || p->scale() != 1.0)
                    return false;
            }
            return true;
        },
        limiteEmergente);
}

bool esperarEmergente(QQuickItem *dentro)
{
    if (!dentro || !dentro->window())
        return false;
    QPointer<QObject> popup = emergenteDe(dentro);
    if (!popup) {
        QPointer<QQuickWindow> ventana = dentro->window();
        return QTest::qWaitFor([&] { return ventana && !hayEmergente(ventana); }, limiteEmergente);
    }
    return QTest::qWaitFor([&] { return popup && popup->property("opened").toBool(); }, limiteEmergente);
}

bool hayEmergente(QQuickWindow *ventana)
{
    for (QQuickItem *i : RaizPrueba::descendientes(ventana->contentItem())) {
        if (i->isVisible() && i->inherits("QQuickPopupItem") && i->parent()
            && !i->parent()->inherits("QQuickToolTip"))
            return true;
    }
    return false;
}

void teclear(QQuickWindow *ventana, const char *texto)
{
    for (const char *c = texto; *c; ++c)
        QTest::keyClick(ventana, *c);
}

void arrastrar(QQuickWindow *ventana, QPoint desde, QPoint hasta)
{
    QTest::mousePress(ventana, Qt::LeftButton, {}, desde);
    constexpr int pasos = 12;
    for (int k = 1; k <= pasos; ++k) {
        // Multiplying before dividing lands the twelfth step exactly on hasta: over 100 pixels, k
        // = 1 gives 8, 6 gives 50 and 12 gives 100.
        const QPoint p = desde + (hasta - desde) * k / pasos;
        QTest::mouseMove(ventana, p, 16);
    }
    QTest::mouseRelease(ventana, Qt::LeftButton, {}, hasta, 16);
}

QAccessible::Role rolAccesible(QQuickItem *i)
{
    QAccessibleInterface *ia = i ? QAccessible::queryAccessibleInterface(i) : nullptr;
    return ia ? ia->role() : QAccessible::NoRole;
}

QString nombreAccesible(QQuickItem *i)
{
    QAccessibleInterface *ia = i ? QAccessible::queryAccessibleInterface(i) : nullptr;
    return ia ? ia->text(QAccessible::Name) : QString();
}

QQuickItem *porNombreAccesible(QQuickItem *desde, const QString &nombre)
{
    for (QQuickItem *i : RaizPrueba::descendientes(desde)) {
        // An empty nombre would match the first shown item that has no accessible name.
        if (seVe(i) && nombreAccesible(i) == nombre)
            return i;
    }
    return nullptr;
}

bool pulsarAccesible(QQuickItem *i)
{
    QAccessibleInterface *ia = i ? QAccessible::queryAccessibleInterface(i) : nullptr;
    QAccessibleActionInterface *acciones = ia ? ia->actionInterface() : nullptr;
    if (!acciones || !acciones->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    // Needs no coordinates, so neither scrolling nor a covering pop-up matters; the true below
    // only says that the action was offered and called.
    acciones->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace pruebas
