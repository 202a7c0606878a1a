#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
#include <QQuickWindow>

// The pictures the engine keeps decoded in memory. Emptying it also lets
// go of the pictures on screen: the picture views drop their source while
// `suspendida` is set, the engine then frees every picture nobody holds,
// and the views load theirs again (from the disk cache or the network).
class CacheImagenes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool suspendida READ suspendida NOTIFY suspendidaChanged)
    // Grows with every emptying.
    Q_PROPERTY(int vaciados READ vaciados NOTIFY suspendidaChanged)

public:
    static CacheImagenes &i();
    static CacheImagenes *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool suspendida() const { return _suspendida; }
    [[nodiscard]] int vaciados() const { return _vaciados; }

    // Empties the cache of the window's engine and the program's own
    // caches of prepared pictures.
    Q_INVOKABLE void vaciar(QQuickWindow *ventana);

Q_SIGNALS:
    void suspendidaChanged();

private:
    CacheImagenes() = default;
    bool _suspendida = false;
    int _vaciados = 0;
};
