/*
 * Keeps the single current notice and the timer that ends it. Showing goes through `mostrar`,
 * which replaces the text and action, restarts the timer and emits `changed`; `ocultar` ends the
 * notice, called by the timer, by a caller or by the action button.
 */
#include "avisos.h"

#include <QQuickWindow>

#include <algorithm>

Avisos::Avisos()
{
    _reloj.setSingleShot(true);
    connect(&_reloj, &QTimer::timeout, this, &Avisos::ocultar);
}

Avisos &Avisos::i()
{
    static Avisos *instancia = new Avisos;
    return *instancia;
}

Avisos *Avisos::create(QQmlEngine *, QJSEngine *)
{
    Avisos *a = &i();
    // Without this the QML engine could delete the instance that C++ callers still reach through
    // `i()`.
    QJSEngine::setObjectOwnership(a, QJSEngine::CppOwnership);
    return a;
}

void Avisos::aviso(const QString &texto)
{
    mostrar(texto, QString(), _duracion);
}

void Avisos::aviso(QObject *vista, const QString &texto)
{
    // If `vista` is no item or has no window, an area shown in whichever window is enough.
    auto *item = qobject_cast<QQuickItem *>(vista);
    QQuickWindow *ventana = item ? item->window() : nullptr;
    const bool conArea =
        std::any_of(_areas.cbegin(), _areas.cend(), [ventana](const QPointer<QQuickItem> &a) {
            return a && a->window() && (!ventana || a->window() == ventana);
        });
    if (conArea)
        aviso(texto);
}

void Avisos::registrarArea(QQuickItem *area)
{
    if (area && !_areas.contains(area))
        _areas.append(area);
}

void Avisos::retirarArea(QQuickItem *area)
{
    _areas.removeAll(area);
    // Areas destroyed without being retired leave null pointers, dropped here.
    _areas.removeAll(nullptr);
}

void Avisos::avisoConAccion(const QString &texto, const QString &accion, int duracionMs)
{
    mostrar(texto, accion, duracionMs);
}

void Avisos::mostrar(const QString &texto, const QString &accion, int ms)
{
    _texto = texto;
    _accion = accion;
    _visible = true;
    ++_serie;
    _reloj.start(ms);
    Q_EMIT changed();
}

void Avisos::ocultar()
{
    _reloj.stop();
    if (!_visible)
        return;
    _visible = false;
    Q_EMIT changed();
}

void Avisos::pulsarAccion()
{
    if (!_visible || _accion.isEmpty())
        return;
    // Hidden before the signal, so a notice shown by a handler of `accionPulsada` stays up.
    ocultar();
    Q_EMIT accionPulsada();
}

void aviso(const QString &texto)
{
    Avisos::i().aviso(texto);
}
