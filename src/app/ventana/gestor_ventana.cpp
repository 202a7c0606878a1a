/*
 * Controls the application's main window: placement, size, state, focus and dragging. `iniciar`
 * supplies the window and forwards its state changes as `estadoChanged`; the methods after it
 * check for a window, so calling them earlier does nothing or returns an empty value. The usual
 * sequence is `iniciar`, `prepararVentana`, then `mostrar`, a coroutine that may suspend while the
 * window becomes maximized.
 */
#include "gestor_ventana.h"

#include <QCoroTimer>
#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

using namespace std::chrono_literals;

GestorVentana::GestorVentana(QObject *padre) : QObject(padre)
{
}

GestorVentana &GestorVentana::i()
{
    // Being a child of `qApp`, the instance is destroyed with the application, so the application
    // object must exist before the first call.
    static GestorVentana *instancia = new GestorVentana(qApp);
    return *instancia;
}

GestorVentana *GestorVentana::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&i(), QQmlEngine::CppOwnership);
    return &i();
}

void GestorVentana::iniciar(QQuickWindow *ventana)
{
    // Handing over another window cuts the old one off, so its state changes no longer emit
    // `estadoChanged`.
    if (_ventana)
        disconnect(_ventana, nullptr, this, nullptr);
    _ventana = ventana;
    connect(ventana, &QWindow::windowStateChanged, this, &GestorVentana::estadoChanged);
}

QScreen *GestorVentana::pantallaBajoPuntero()
{
    // The pointer may lie on no screen, in which case the primary one is used; that can be null
    // too, so callers check.
    if (QScreen *s = QGuiApplication::screenAt(QCursor::pos()))
        return s;
    return QGuiApplication::primaryScreen();
}

void GestorVentana::prepararVentana(const Opciones &opciones)
{
    if (!_ventana)
        return;
    _ventana->setWindowStates(Qt::WindowNoState);
    // The size has to be set before centring, which computes the position from it.
    _ventana->resize(opciones.tamano);
    centrarBajoPuntero();
    _ventana->setMinimumSize(opciones.minimo);
    _ventana->setColor(opciones.fondo);
    _ventana->setTitle(opciones.titulo);
}

QCoro::Task<> GestorVentana::mostrar(bool maximizarla)
{
    // The window can be destroyed while the coroutine is suspended; this guarded pointer then
    // turns null and is checked after the wait.
    QPointer<QQuickWindow> v = _ventana;
    if (!v)
        co_return;
    if (maximizarla) {
        v->setWindowStates(Qt::WindowMaximized);
        co_await esperarMaximizada(true);
        if (!v)
            co_return;
    }
    if (maximizarla)
        v->showMaximized();
    else
        v->show();
    enfocar();
}

bool GestorVentana::maximizada() const
{
    // States are flags that can be combined, so the bit is tested instead of comparing the whole
    // value; a minimized window may still be marked maximized.
    return _ventana && (_ventana->windowStates() & Qt::WindowMaximized);
}

bool GestorVentana::pantallaCompleta() const
{
    return _ventana && (_ventana->windowStates() & Qt::WindowFullScreen);
}

bool GestorVentana::minimizada() const
{
    return _ventana && (_ventana->windowStates() & Qt::WindowMinimized);
}

QRect GestorVentana::limites() const
{
    return _ventana ? _ventana->geometry() : QRect();
}

void GestorVentana::setLimites(const QRect &limites)
{
    if (_ventana)
        _ventana->setGeometry(limites);
}

void GestorVentana::setMinimo(const QSize &minimo)
{
    if (_ventana)
        _ventana->setMinimumSize(minimo);
}

void GestorVentana::setTamano(const QSize &tamano)
{
    if (_ventana)
        _ventana->resize(tamano);
}

void GestorVentana::maximizar()
{
    if (_ventana)
        _ventana->showMaximized();
}

void GestorVentana::restaurar()
{
    if (_ventana)
        _ventana->showNormal();
}

void GestorVentana::setPantallaCompleta(bool si)
{
    if (!_ventana)
        return;
    if (si)
        _ventana->showFullScreen();
    else
        _ventana->showNormal();
}

void GestorVentana::siempreEncima(bool si)
{
    if (!_ventana)
        return;
    // Read before the flag changes, so a window that was hidden to begin with is not shown by this
    // call.
    const bool visible = _ventana->isVisible();
    _ventana->setFlag(Qt::WindowStaysOnTopHint, si);
    // Changing the flags of a shown window hides it on some platforms.
    if (visible && !_ventana->isVisible())
        _ventana->show();
}

void GestorVentana::centrarBajoPuntero()
{
    if (!_ventana)
        return;
    QScreen *pantalla = pantallaBajoPuntero();
    if (!pantalla)
        return;
    _ventana->setScreen(pantalla);
    // The available area leaves out taskbars and docks. In one of 1920 x 1040 at the origin, a
    // window of 1000 x 600 is placed at 460, 220.
    const QRect zona = pantalla->availableGeometry();
    QRect marco(QPoint(), _ventana->size());
    marco.moveCenter(zona.center());
    _ventana->setPosition(marco.topLeft());
}

void GestorVentana::enfocar()
{
    if (_ventana) {
        _ventana->raise();
        _ventana->requestActivate();
    }
}

bool GestorVentana::empezarArrastre()
{
    // False without a window, or when the platform does not support moving it this way.
    return _ventana && _ventana->startSystemMove();
}

QCoro::Task<> GestorVentana::esperarMaximizada(bool deseado)
{
    // Checks up to 50 times, 30 ms apart, so about 1.5 seconds at most. Running out of attempts is
    // not reported: the caller goes on as if the state had been reached.
    for (int intento = 0; intento < 50; ++intento) {
        if (!_ventana)
            co_return;
        if (maximizada() == deseado)
            break;
        QTimer t;
        t.setSingleShot(true);
        t.start(30ms);
        // Awaiting the timer returns control to the event loop, which has to run for the state
        // change to arrive.
        co_await t;
    }
    // One more pause of 60 ms follows in both cases, whether the state was reached or the attempts
    // ran out.
    QTimer t;
    t.setSingleShot(true);
    t.start(60ms);
    co_await t;
}
