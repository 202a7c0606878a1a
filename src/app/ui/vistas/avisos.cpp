#include "avisos.h"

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
    QJSEngine::setObjectOwnership(a, QJSEngine::CppOwnership);
    return a;
}

void Avisos::aviso(const QString &texto)
{
    mostrar(texto, QString(), _duracion);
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
    Q_EMIT cambiado();
}

void Avisos::ocultar()
{
    _reloj.stop();
    if (!_visible)
        return;
    _visible = false;
    Q_EMIT cambiado();
}

void Avisos::pulsarAccion()
{
    if (!_visible || _accion.isEmpty())
        return;
    ocultar();
    Q_EMIT accionPulsada();
}

void aviso(const QString &texto)
{
    Avisos::i().aviso(texto);
}
