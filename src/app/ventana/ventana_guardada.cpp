/*
 * Saves and restores the main window's size and maximized state through Almacen. Each call to
 * guardarPronto restarts a single-shot timer, and guardarAhora writes when it fires or when called
 * directly. The size is written only for a normal window, so a maximized one keeps its last normal
 * size in the store.
 */
#include "ventana_guardada.h"

#include "almacen/almacen.h"
#include "gestor_ventana.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kAncho = u"ventana_w"_s;
const QString kAlto = u"ventana_h"_s;
const QString kMaximizada = u"ventana_max"_s;

constexpr QSizeF kMinimo {380, 600};
constexpr double kMaximo = 10000;

bool dentro(double v, double minimo)
{
    // Both ends are included, and NaN fails both comparisons.
    return v >= minimo && v <= kMaximo;
}

} // namespace

VentanaGuardada VentanaGuardada::leerAhora()
{
    const Almacen &a = Almacen::i();
    VentanaGuardada g;
    const auto ancho = a.leerReal(kAncho);
    const auto alto = a.leerReal(kAlto);
    // Width and height stand or fall together: 379 × 700 gives the whole default size, not a mix.
    if (ancho && alto && dentro(*ancho, kMinimo.width()) && dentro(*alto, kMinimo.height()))
        g.tamano = QSizeF(*ancho, *alto);
    g.maximizada = a.leerBool(kMaximizada).value_or(false);
    return g;
}

QCoro::Task<VentanaGuardada> VentanaGuardada::leer()
{
    co_await Almacen::abrir();
    co_return leerAhora();
}

void VentanaGuardada::guardarPronto()
{
    GuardadoVentana::i().programar();
}

GuardadoVentana::GuardadoVentana(QObject *padre) : QObject(padre)
{
    _temporizador.setSingleShot(true);
    _temporizador.setInterval(600ms);
    connect(&_temporizador, &QTimer::timeout, this, &GuardadoVentana::guardarAhora);
}

GuardadoVentana &GuardadoVentana::i()
{
    static GuardadoVentana *instancia = new GuardadoVentana(QCoreApplication::instance());
    return *instancia;
}

void GuardadoVentana::programar()
{
    // Starting a running timer restarts it: calls at 0 and 400 ms give one save at 1000 ms.
    _temporizador.start();
}

void GuardadoVentana::guardarAhora()
{
    // Drops a pending save, so a direct call is not followed by a second write.
    _temporizador.stop();
    if (_modoMini && _modoMini())
        return;
    const GestorVentana &gestor = GestorVentana::i();
    const QQuickWindow *v = gestor.ventana();
    if (!v)
        return;
    Almacen &a = Almacen::i();
    const bool maximizada = gestor.maximizada();
    a.ponerBool(kMaximizada, maximizada);
    if (maximizada || gestor.pantallaCompleta() || gestor.minimizada())
        return;
    const QSize tamano = v->size();
    if (tamano.width() >= kMinimo.width() && tamano.height() >= kMinimo.height()) {
        a.ponerReal(kAncho, tamano.width());
        a.ponerReal(kAlto, tamano.height());
    }
}
