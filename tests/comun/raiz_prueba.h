#pragma once

#include <QQuickItem>
#include <QQuickView>
#include <QSize>
#include <QUrl>

#include <functional>
#include <memory>

namespace pruebas {

// The program's root view in a window of a given size, loaded the way
// start-up loads it (fonts, module path, root resized with the window).
class RaizPrueba {
public:
    // `alCargar` sees the root right after it is built, before the event
    // loop first turns (so before any loading step has finished).
    explicit RaizPrueba(QSize tamano = {1280, 820}, const std::function<void(QQuickItem *)> &alCargar = {});
    ~RaizPrueba();

    // The downloads store and a handler on a silent player, as start-up
    // makes them; the constructor calls it, tests may call it earlier.
    static void crearObjetosCompartidos();
    // A process signed in with the demo account against `origen`, with the
    // shared objects, preferences, downloads and stored session loaded as
    // start-up loads them. Returns what failed, empty when all went well.
    [[nodiscard]] static QString prepararConCuentaDemo(const QUrl &origen);

    [[nodiscard]] QQuickView &vista() { return *_vista; }
    [[nodiscard]] QQuickItem *raiz() const { return _vista->rootObject(); }
    // The first item below the root whose objectName is `nombre`.
    [[nodiscard]] QQuickItem *buscar(const QString &nombre) const;
    // Every visual descendant (list delegates included).
    [[nodiscard]] static QList<QQuickItem *> descendientes(QQuickItem *desde);
    // Whether the window became the active one (keys reach it).
    [[nodiscard]] bool activa() const { return _activa; }
    // Waits until the start screen has revealed the shell and gone; nothing
    // when it never did.
    [[nodiscard]] QQuickItem *esperarShell(int limiteMs = 20000);
    void redimensionar(QSize tamano);

private:
    std::unique_ptr<QQuickView> _vista;
    bool _activa = false;
};

} // namespace pruebas
