/*
 * Moves the main window into and out of the mini mode as coroutines that wait for the window
 * between steps. The public calls check the current mode and the transition mark, then hand their
 * list of steps to _marcada, which holds the mark while they run. _pasosEntrar stores the bounds
 * and the maximized state that _pasosSalir later restores. The window is reached through
 * VentanaMini and the mode through two callbacks, so the steps depend on neither GestorVentana nor
 * AppNav directly.
 */
#include "modo_mini.h"

#include "gestor_ventana.h"
#include "puente/resultado_qml.h"
#include "ui/nav/app_nav.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// The top-level window through the window manager.
class VentanaGestor final : public VentanaMini {
public:
    bool pantallaCompleta() const override { return GestorVentana::i().pantallaCompleta(); }
    void salirDePantallaCompleta() override { GestorVentana::i().setPantallaCompleta(false); }
    bool maximizada() const override { return GestorVentana::i().maximizada(); }
    void maximizar() override { GestorVentana::i().maximizar(); }
    void restaurar() override { GestorVentana::i().restaurar(); }
    QRect limites() const override { return GestorVentana::i().limites(); }
    void setLimites(const QRect &r) override { GestorVentana::i().setLimites(r); }
    void setMinimo(const QSize &s) override { GestorVentana::i().setMinimo(s); }
    void setTamano(const QSize &s) override { GestorVentana::i().setTamano(s); }
    void siempreEncima(bool si) override { GestorVentana::i().siempreEncima(si); }
    void centrarBajoPuntero() override { GestorVentana::i().centrarBajoPuntero(); }
    void enfocar() override { GestorVentana::i().enfocar(); }
    QCoro::Task<> esperar(std::chrono::milliseconds t) override
    {
        QTimer temporizador;
        temporizador.setSingleShot(true);
        temporizador.start(t);
        // Suspends until the timer fires; the timer lives in the coroutine's frame, so it lasts
        // through the wait.
        co_await temporizador;
    }
    QCoro::Task<> esperarMaximizada(bool deseado) override
    {
        return GestorVentana::i().esperarMaximizada(deseado);
    }
};

} // namespace

ModoMini &ModoMini::i()
{
    // ModoMini keeps a reference to this object, so it is static in order to outlive the call.
    static VentanaGestor ventana;
    // The application object is the parent, so the first call must come after it has been created.
    static ModoMini *instancia = new ModoMini(
        ventana, [] { return AppNav::i().modoMini(); }, [](bool si) { AppNav::i().setModoMini(si); },
        QCoreApplication::instance());
    return *instancia;
}

ModoMini *ModoMini::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the QML engine from deleting an object that C++ also uses.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

ModoMini::ModoMini(
    VentanaMini &ventana, std::function<bool()> modo, std::function<void(bool)> ponerModo, QObject *padre)
    : QObject(padre), _ventana(ventana), _modo(std::move(modo)), _ponerModo(std::move(ponerModo))
{
}

void ModoMini::_marcar(bool si)
{
    if (si == _enTransicion)
        return;
    _enTransicion = si;
    Q_EMIT enTransicionChanged();
}

QCoro::Task<> ModoMini::_marcada(QCoro::Task<> (ModoMini::*pasos)())
{
    _marcar(true);
    // The object may be destroyed while the steps are suspended; the pointer then reads null and
    // the mark is left alone.
    QPointer<ModoMini> yo = this;
    try {
        co_await (this->*pasos)();
    } catch (...) {
        // The window stays as far as it got; the next request may try again.
        if (yo)
            _marcar(false);
        // Rethrown so that the caller awaiting entrar or salir learns of the failure.
        throw;
    }
    if (yo)
        _marcar(false);
}

QCoro::Task<> ModoMini::entrar()
{
    if (_modo() || _enTransicion)
        co_return;
    co_await _marcada(&ModoMini::_pasosEntrar);
}

QCoro::Task<> ModoMini::_pasosEntrar()
{
    if (_ventana.pantallaCompleta()) {
        _ventana.salirDePantallaCompleta();
        co_await _ventana.esperar(250ms);
    }
    // Noted before restaurar, which would otherwise erase the answer.
    _maximizadaAntes = _ventana.maximizada();
    if (_maximizadaAntes) {
        _ventana.restaurar();
        co_await _ventana.esperarMaximizada(false);
    }
    // Read only after leaving full screen and waiting for the un-maximize, so that these are the
    // normal bounds to return to.
    _limites = _ventana.limites();
    // The layout changes first, so the normal one is never drawn small.
    _ponerModo(true);
    // The minimum goes down first: the mini height of 190 lies below the normal minimum of 600.
    _ventana.setMinimo(kMinimoMini);
    _ventana.setTamano(kTamanoMini);
    _ventana.siempreEncima(true);
}

QCoro::Task<> ModoMini::salir()
{
    if (!_modo() || _enTransicion)
        co_return;
    co_await _marcada(&ModoMini::_pasosSalir);
}

QCoro::Task<> ModoMini::_pasosSalir()
{
    _ventana.siempreEncima(false);
    _ventana.setMinimo(kMinimoNormal);
    // Bounds below the normal minimum in either direction are not reused: 1000 × 500 gives the
    // default 1280 × 820, centred. The same happens when nothing was stored.
    if (_limites && _limites->width() >= kMinimoNormal.width()
        && _limites->height() >= kMinimoNormal.height()) {
        _ventana.setLimites(*_limites);
    } else {
        _ventana.setTamano(kTamanoPorDefecto);
        _ventana.centrarBajoPuntero();
    }
    // Maximized last, so the normal bounds are already set beneath it.
    if (_maximizadaAntes) {
        _ventana.maximizar();
        co_await _ventana.esperarMaximizada(true);
    }
    co_await _ventana.esperar(80ms);
    // The window has its full size before the normal layout returns.
    _ponerModo(false);
    _ventana.enfocar();
}

QCoro::Task<> ModoMini::alternar()
{
    if (_modo())
        co_await salir();
    else
        co_await entrar();
}

QCoro::QmlTask ModoMini::entrarModoMini()
{
    return bl::qml::resultado(entrar());
}

QCoro::QmlTask ModoMini::salirModoMini()
{
    return bl::qml::resultado(salir());
}

QCoro::QmlTask ModoMini::alternarModoMini()
{
    return bl::qml::resultado(alternar());
}
