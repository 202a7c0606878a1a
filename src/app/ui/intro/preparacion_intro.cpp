/*
 * Runs the start-up work behind the intro and tells the screen when it may leave. empezar starts
 * _preparar, which loads downloads and then the session, runs the remaining steps in parallel up
 * to a time cap, and waits for both the minimum duration and the next screen before announcing
 * listo. The steps are replaceable functions copied from a shared factory, and an empty one is
 * skipped. Failures are logged and do not stop the sequence.
 */
#include "preparacion_intro.h"

#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "downloads/downloads.h"
#include "prefs/preferencias.h"
#include "puente/esperas.h"
#include "session/session.h"
#include "ui/ui_log.h"

#include <QCoroSignal>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Kept inside a function so that it is initialised on first use, whatever the order of static
// initialisation.
std::function<PreparacionIntro::Pasos()> &fabricaPasos()
{
    static std::function<PreparacionIntro::Pasos()> f = [] { return PreparacionIntro::Pasos {}; };
    return f;
}

PreparacionIntro::Tiempos &tiemposPorDefecto()
{
    static PreparacionIntro::Tiempos t;
    return t;
}

QString textoDeError(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return u"error desconocido"_s;
    }
}

void apuntarFallo(std::exception_ptr e)
{
    qCWarning(lcUi).noquote() << u"Intro: "_s + textoDeError(e);
}

// Counts the parallel steps of the second phase down to zero. Not owned by
// the screen: a step may finish long after the screen is gone.
class Reunion : public QObject {
    Q_OBJECT
public:
    explicit Reunion(int n) : _pendientes(n) { }
    void uno()
    {
        // Reaches zero once, so hecho is sent once. If the waiter resumes inside that emission and
        // calls soltar, the object stays valid, because deleteLater waits for the event loop and
        // may be called twice.
        if (--_pendientes == 0)
            Q_EMIT hecho();
        if (_pendientes <= 0 && _soltada)
            deleteLater();
    }
    // Called when the waiter is finished with the object. With steps still pending, deletion is
    // left to the last uno().
    void soltar()
    {
        _soltada = true;
        if (_pendientes <= 0)
            deleteLater();
    }
    [[nodiscard]] bool terminada() const { return _pendientes <= 0; }
Q_SIGNALS:
    void hecho();

private:
    int _pendientes;
    bool _soltada = false;
};

// The step is taken by value: the coroutine may outlive the caller's list, and a lambda's captures
// live in the function object, which has to last as long as its coroutine.
QCoro::Task<> correr(PreparacionIntro::Paso paso, QPointer<Reunion> reunion)
{
    try {
        co_await paso();
    } catch (...) {
        // Caught here so that uno() still runs; a failed step would otherwise hold the others'
        // wait until the cap.
        apuntarFallo(std::current_exception());
    }
    if (reunion)
        reunion->uno();
}

} // namespace

// Steps and times are copied now, so later changes to the defaults affect only objects built
// afterwards.
PreparacionIntro::PreparacionIntro(QObject *padre)
    : QObject(padre), _pasos(fabricaPasos()()), _tiempos(tiemposPorDefecto())
{
}

void PreparacionIntro::setPasosPorDefecto(std::function<Pasos()> fabrica)
{
    // An empty factory is replaced by one giving empty steps, since the constructor calls it
    // unchecked.
    fabricaPasos() = fabrica ? std::move(fabrica) : [] { return Pasos {}; };
}

void PreparacionIntro::setTiemposPorDefecto(Tiempos t)
{
    tiemposPorDefecto() = t;
}

PreparacionIntro::Pasos PreparacionIntro::pasosDe(Downloads &descargas, MusicHandler &handler)
{
    // The steps can run after either object is gone, so they hold guarded pointers and do nothing
    // in that case.
    QPointer<Downloads> d = &descargas;
    QPointer<MusicHandler> h = &handler;
    Pasos p;
    p.cargarDescargas = [d]() -> QCoro::Task<> {
        if (d)
            co_await d->cargar();
    };
    p.cargarSesion = []() -> QCoro::Task<std::optional<QString>> {
        Session &s = Session::i();
        co_await s.cargarLocal();
        if (s.user())
            co_return s.user()->displayName();
        co_return std::nullopt;
    };
    p.iniciarReproductor = [h]() -> QCoro::Task<> {
        if (h)
            co_await h->iniciar();
    };
    p.refrescarSesion = []() -> QCoro::Task<> { co_await Session::i().refrescar(); };
    p.cargarPortada = []() -> QCoro::Task<> { co_await Portada::i().cargar(); };
    p.portadaConError = [] { return bool(Portada::i().error()); };
    p.reanudar = [h] {
        // Playback resumes only if the preference is on, a track is loaded and nothing is sounding
        // yet.
        if (h && Preferencias::i().reanudar() && h->actual() && !h->sonando()) {
            auto t = h->play();
            Q_UNUSED(t);
        }
    };
    return p;
}

QString PreparacionIntro::saludo(const QString &nombre)
{
    return u"Hola de nuevo, "_s + nombre;
}

void PreparacionIntro::empezar()
{
    if (_empezada)
        return;
    // Set before the call because the coroutine runs at once, up to its first suspension.
    _empezada = true;
    _tarea.emplace(_preparar());
}

void PreparacionIntro::setPantallaLista(bool lista)
{
    if (lista == _pantallaLista)
        return;
    _pantallaLista = lista;
    Q_EMIT pantallaListaChanged();
}

void PreparacionIntro::_setTextoEstado(const QString &t)
{
    if (t == _textoEstado)
        return;
    _textoEstado = t;
    Q_EMIT textoEstadoChanged();
}

QCoro::Task<> PreparacionIntro::_preparar()
{
    // The object can be destroyed during any co_await, so yo is checked before members are touched
    // again. The steps are copied for the same reason: their captures must survive in the
    // coroutine's frame.
    QPointer<PreparacionIntro> yo = this;
    const Pasos pasos = _pasos;
    const Tiempos tiempos = _tiempos;
    // Started before the loading, which therefore counts: with a minimum of 2000 ms, 1500 ms of
    // loading leaves 500 to wait.
    const QDeadlineTimer minimo(tiempos.minimo, Qt::PreciseTimer);

    try {
        if (pasos.cargarDescargas)
            co_await pasos.cargarDescargas();
        if (!yo)
            co_return;
        std::optional<QString> usuario;
        if (pasos.cargarSesion)
            usuario = co_await pasos.cargarSesion();
        if (!yo)
            co_return;
        if (usuario)
            _setTextoEstado(saludo(*usuario));

        QList<Paso> juntos;
        for (const Paso &p : {pasos.iniciarReproductor, pasos.refrescarSesion, pasos.cargarPortada}) {
            if (p)
                juntos.append(p);
        }
        if (!juntos.isEmpty()) {
            QPointer<Reunion> reunion = new Reunion(int(juntos.size()));
            for (const Paso &p : std::as_const(juntos))
                correr(p, reunion); // eager; goes on in the background after the cap
            // Steps that finish without suspending send hecho before anyone listens; waiting then
            // would last the whole cap.
            if (reunion && !reunion->terminada())
                co_await qCoro(reunion.data(), &Reunion::hecho, tiempos.tope);
            if (reunion)
                reunion->soltar();
        }
    } catch (...) {
        // A throw while loading downloads or session skips the parallel steps, yet the intro still
        // goes on to its end.
        apuntarFallo(std::current_exception());
    }
    if (!yo)
        co_return;

    // Comes after the greeting and replaces it.
    if (pasos.portadaConError && pasos.portadaConError())
        _setTextoEstado(textoSinConexion);

    const auto resta = minimo.remainingTimeAsDuration();
    // Rounded up, so 0.4 ms left waits 1 ms and the minimum is not cut short.
    if (resta.count() > 0) {
        // Precise: a coarse timer may fire up to 5 % early.
        co_await bl::pausa(this, std::chrono::ceil<std::chrono::milliseconds>(resta), Qt::PreciseTimer);
    }
    if (!yo)
        co_return;
    // The screen to reveal is still loading in the background.
    while (!_pantallaLista) {
        // The flag is read again after waking, because the signal also comes when it turns false
        // and the wait also ends on destruction.
        co_await bl::senalODestruccion(this, &PreparacionIntro::pantallaListaChanged);
        if (!yo)
            co_return;
    }

    _listo = true;
    Q_EMIT listoChanged();
    // Uses the local copy, so it works even if a listener of listoChanged destroyed this object.
    if (pasos.reanudar)
        pasos.reanudar();
}

#include "preparacion_intro.moc"
