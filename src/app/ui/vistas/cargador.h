#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A Loader for components of files that bind their components to the file
// (`pragma ComponentBehavior: Bound`, which lets a component read the ids
// around it and lets qmllint check those reads). Qt 6.4's Loader refuses
// such a component ("Cannot instantiate bound component outside its
// creation context"); this one builds it in the context it was declared
// in. Its properties are Loader's, and so are its size rules: with a width
// or height of its own (set or anchored) it gives it to the item;
// otherwise it takes the item's. `propiedades` are set on the item before
// its bindings first run, so they never see those values undefined.
class Cargador : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY
            sourceComponentChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
    Q_PROPERTY(QVariantMap propiedades READ propiedades WRITE setPropiedades NOTIFY propiedadesChanged)

public:
    explicit Cargador(QQuickItem *padre = nullptr);
    ~Cargador() override;

    [[nodiscard]] QQmlComponent *sourceComponent() const { return _componente; }
    void setSourceComponent(QQmlComponent *c);
    [[nodiscard]] bool active() const { return _activo; }
    void setActive(bool v);
    [[nodiscard]] QQuickItem *item() const { return _item; }
    [[nodiscard]] QVariantMap propiedades() const { return _propiedades; }
    // Only the next build reads them: the item built stays as it is.
    void setPropiedades(const QVariantMap &p);

Q_SIGNALS:
    void sourceComponentChanged();
    void activeChanged();
    void itemChanged();
    void propiedadesChanged();
    // The item is built and sized.
    void loaded();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &nueva, const QRectF &vieja) override;

private:
    void reconstruir();
    void soltar();
    void ajustar(bool propio);

    QPointer<QQmlComponent> _componente;
    QPointer<QQuickItem> _item;
    QVariantMap _propiedades;
    bool _activo = true;
    bool _ajustando = false;
};
