/*
 * Builds one item from a component and replaces it when the component or the active flag changes.
 * The setters for both and `componentComplete` lead to `reconstruir`, which releases the old item
 * through `soltar`, creates the new one and connects its size signals to `ajustar`, which keeps
 * the two sizes in step.
 */
#include "cargador.h"

#include "ui/ui_log.h"

#include <QQmlContext>
#include <QQmlEngine>

Cargador::Cargador(QQuickItem *padre) : QQuickItem(padre)
{
    // Like Loader: what the item focuses stays inside it.
    setFlag(ItemIsFocusScope);
}

Cargador::~Cargador()
{
    soltar();
}

void Cargador::setSourceComponent(QQmlComponent *c)
{
    if (c == _componente)
        return;
    _componente = c;
    Q_EMIT sourceComponentChanged();
    reconstruir();
}

void Cargador::setActive(bool v)
{
    if (v == _activo)
        return;
    _activo = v;
    Q_EMIT activeChanged();
    reconstruir();
}

void Cargador::setPropiedades(const QVariantMap &p)
{
    if (p == _propiedades)
        return;
    _propiedades = p;
    Q_EMIT propiedadesChanged();
}

void Cargador::componentComplete()
{
    QQuickItem::componentComplete();
    reconstruir();
}

void Cargador::soltar()
{
    if (!_item)
        return;
    // Disconnected first, so size changes of the outgoing item no longer reach `ajustar`.
    disconnect(_item, nullptr, this, nullptr);
    QQuickItem *viejo = _item;
    _item = nullptr;
    viejo->setParentItem(nullptr);
    viejo->setVisible(false);
    // Deletion is deferred because the change may come from a handler running inside this very
    // item.
    viejo->deleteLater();
}

void Cargador::reconstruir()
{
    // Properties set while QML is still creating this object stop here; `componentComplete` then
    // builds once with their final values.
    if (!isComponentComplete())
        return;
    const bool habia = _item;
    soltar();
    if (!_activo || !_componente) {
        setImplicitSize(0, 0);
        if (habia)
            Q_EMIT itemChanged();
        return;
    }
    // The component's own context: a bound component may be built only there.
    QQmlContext *contexto = _componente->creationContext();
    if (!contexto)
        contexto = qmlContext(this);
    QObject *objeto = _componente->beginCreate(contexto);
    auto *nuevo = qobject_cast<QQuickItem *>(objeto);
    if (!nuevo) {
        if (objeto) {
            // A creation begun with `beginCreate` has to be completed, even for an object about to
            // be thrown away.
            _componente->completeCreate();
            delete objeto;
            qCWarning(lcUi) << "Could not build the component: its root is not an item";
        } else {
            qCWarning(lcUi).noquote() << "Could not build the component:" << _componente->errorString();
        }
        if (habia)
            Q_EMIT itemChanged();
        return;
    }
    // Must stay between `beginCreate` and `completeCreate`: the object exists, but its bindings
    // have not run yet.
    if (!_propiedades.isEmpty())
        _componente->setInitialProperties(nuevo, _propiedades);
    QQmlEngine::setObjectOwnership(nuevo, QQmlEngine::CppOwnership);
    nuevo->setParent(this);
    nuevo->setParentItem(this);
    _item = nuevo;
    _componente->completeCreate();
    // `completeCreate` runs the component's own code, which may have switched this loader off and
    // cleared `_item`.
    if (!_item)
        return;
    // A change that starts in the item only updates our implicit size; passing false avoids
    // writing our size back over it.
    const auto cambio = [this] { ajustar(false); };
    connect(_item, &QQuickItem::widthChanged, this, cambio);
    connect(_item, &QQuickItem::heightChanged, this, cambio);
    connect(_item, &QQuickItem::implicitWidthChanged, this, cambio);
    connect(_item, &QQuickItem::implicitHeightChanged, this, cambio);
    ajustar(true);
    Q_EMIT itemChanged();
    Q_EMIT loaded();
}

void Cargador::geometryChange(const QRectF &nueva, const QRectF &vieja)
{
    QQuickItem::geometryChange(nueva, vieja);
    if (nueva.size() != vieja.size())
        ajustar(true);
}

void Cargador::ajustar(bool propio)
{
    // Setting the item's size fires the signals connected in `reconstruir`, which would enter here
    // again; the flag stops that.
    if (!_item || _ajustando)
        return;
    _ajustando = true;
    // A size of our own is handed to the item; without one we take the
    // item's, and as implicit size the item's implicit size where we set its.
    if (propio && widthValid())
        _item->setWidth(width());
    if (propio && heightValid())
        _item->setHeight(height());
    // With a width of 300 set here and an item of implicit width 120, the item becomes 300 wide
    // and our implicit width is 120. With no width set, the item's actual width is used.
    setImplicitSize(widthValid() ? _item->implicitWidth() : _item->width(),
        heightValid() ? _item->implicitHeight() : _item->height());
    _ajustando = false;
}
