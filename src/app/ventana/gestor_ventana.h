#pragma once

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QSize>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QScreen;

// The window manager: the one place that sizes, moves, maximizes, shows and
// focuses the top-level window. Views reach it as the singleton
// GestorVentana; C++ reaches it through i().
class GestorVentana : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool maximizada READ maximizada NOTIFY estadoChanged)
    Q_PROPERTY(bool pantallaCompleta READ pantallaCompleta NOTIFY estadoChanged)

public:
    static GestorVentana &i();
    static GestorVentana *create(QQmlEngine *, QJSEngine *);

    // Takes the top-level window. Called once by start-up.
    void iniciar(QQuickWindow *ventana);
    [[nodiscard]] QQuickWindow *ventana() const { return _ventana; }

    struct Opciones {
        QSize tamano {1280, 820};
        QSize minimo {380, 600};
        QColor fondo {0xFF07080D};
        QString titulo;
    };
    // Leaves full screen, un-maximizes and restores the window, then sizes
    // it, centres it on the display under the pointer and applies the rest.
    void prepararVentana(const Opciones &opciones);
    // Maximizes when asked (and waits for it), then shows and focuses.
    QCoro::Task<> mostrar(bool maximizar);

    [[nodiscard]] bool maximizada() const;
    [[nodiscard]] bool pantallaCompleta() const;
    [[nodiscard]] bool minimizada() const;

    // The window's position and size (without the frame), and setting them.
    [[nodiscard]] QRect limites() const;
    void setLimites(const QRect &limites);
    void setMinimo(const QSize &minimo);
    // Keeps the top-left corner.
    void setTamano(const QSize &tamano);

    Q_INVOKABLE void maximizar();
    Q_INVOKABLE void restaurar();
    Q_INVOKABLE void setPantallaCompleta(bool si);
    Q_INVOKABLE void siempreEncima(bool si);
    Q_INVOKABLE void centrarBajoPuntero();
    Q_INVOKABLE void enfocar();
    // Starts an OS-driven move of the window (drag areas).
    Q_INVOKABLE bool empezarArrastre();

    // Polls until the maximized state equals the wanted one: up to 50 times
    // 30 ms, then 60 ms more for the window manager to lay the window out.
    // Never fails; gives up quietly when the state never arrives.
    QCoro::Task<> esperarMaximizada(bool deseado);

    // The display holding the mouse pointer, else the primary one.
    [[nodiscard]] static QScreen *pantallaBajoPuntero();

Q_SIGNALS:
    void estadoChanged();

private:
    explicit GestorVentana(QObject *padre = nullptr);
    QPointer<QQuickWindow> _ventana;
};
