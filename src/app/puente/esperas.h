#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

namespace bl {

// Waits that also end when the object they wait on is destroyed. QCoro's
// waits for a signal or a timer never resume once their object is gone, or
// once the event loop no longer turns: the coroutine and every one awaiting
// it stayed suspended for good (leaked frames, work never finished). After
// either wait a coroutine checks, as always, whether its object still lives.
namespace detalle {

struct EstadoEspera {
    std::coroutine_handle<> h;
    bool hecha = false;
    QMetaObject::Connection conexiones[2];
    std::unique_ptr<QTimer> reloj;

    // Goes on once, whichever comes first; later calls do nothing.
    static void seguir(const std::shared_ptr<EstadoEspera> &e)
    {
        if (e->hecha)
            return;
        e->hecha = true;
        // Dropping the handles too frees the connections, and with them
        // the callbacks that hold this state.
        for (QMetaObject::Connection &c : e->conexiones)
            QObject::disconnect(std::exchange(c, QMetaObject::Connection()));
        if (e->reloj)
            e->reloj->stop();
        const std::coroutine_handle<> h = e->h;
        h.resume();
    }
};

} // namespace detalle

// Coroutines an object has woken, due to go on from the event loop (not
// from inside the call that woke them). The object keeps them: when the
// loop will not turn again, or the object goes, it resumes them at once
// (reanudarYa) instead of losing them with a queued call never delivered.
class Reanudaciones {
public:
    explicit Reanudaciones(QObject *contexto) : _contexto(contexto) { }

    void programar(std::coroutine_handle<> h)
    {
        _listas.push_back(h);
        if (_programada)
            return;
        _programada = true;
        QMetaObject::invokeMethod(
            _contexto,
            [this] {
                _programada = false;
                reanudarYa();
            },
            Qt::QueuedConnection);
    }
    // A coroutine that goes on may wake others: they wait for the next call.
    void reanudarYa()
    {
        const auto listas = std::exchange(_listas, {});
        for (const std::coroutine_handle<> h : listas)
            h.resume();
    }
    [[nodiscard]] bool vacia() const { return _listas.empty(); }

private:
    QObject *_contexto;
    std::vector<std::coroutine_handle<>> _listas;
    bool _programada = false;
};

// co_await bl::senalODestruccion(obj, &Obj::cambio): goes on after the
// signal (delivered from the event loop, as QCoro does) or at once when
// `emisor` is destroyed. Already gone: goes on at once.
template<typename T, typename Senal>
class senalODestruccion {
public:
    senalODestruccion(T *emisor, Senal senal)
        : _emisor(emisor), _senal(senal), _e(std::make_shared<detalle::EstadoEspera>())
    {
    }

    bool await_ready() const noexcept { return !_emisor; }
    void await_suspend(std::coroutine_handle<> h)
    {
        _e->h = h;
        // The state is shared with the connections: a second emission
        // queued before the first is delivered finds it done.
        const std::shared_ptr<detalle::EstadoEspera> e = _e;
        e->conexiones[0] = QObject::connect(
            _emisor, _senal, _emisor, [e](auto &&...) { detalle::EstadoEspera::seguir(e); },
            Qt::QueuedConnection);
        e->conexiones[1] =
            QObject::connect(_emisor, &QObject::destroyed, [e] { detalle::EstadoEspera::seguir(e); });
    }
    void await_resume() const noexcept { }

private:
    T *_emisor;
    Senal _senal;
    std::shared_ptr<detalle::EstadoEspera> _e;
};

// co_await bl::pausa(this, 300ms): goes on once the time has passed, or at
// once when `dueno` is destroyed.
class pausa {
public:
    pausa(QObject *dueno, std::chrono::milliseconds tiempo, Qt::TimerType tipo = Qt::CoarseTimer)
        : _dueno(dueno), _tiempo(tiempo), _tipo(tipo), _e(std::make_shared<detalle::EstadoEspera>())
    {
    }

    bool await_ready() const noexcept { return !_dueno || _tiempo.count() <= 0; }
    void await_suspend(std::coroutine_handle<> h)
    {
        const std::shared_ptr<detalle::EstadoEspera> e = _e;
        e->h = h;
        e->reloj = std::make_unique<QTimer>();
        e->reloj->setSingleShot(true);
        e->reloj->setTimerType(_tipo);
        // Neither connection holds the state: the timer is the state's own.
        const std::weak_ptr<detalle::EstadoEspera> debil = e;
        const auto seguir = [debil] {
            if (const auto e = debil.lock())
                detalle::EstadoEspera::seguir(e);
        };
        e->conexiones[0] = QObject::connect(e->reloj.get(), &QTimer::timeout, seguir);
        e->conexiones[1] = QObject::connect(_dueno, &QObject::destroyed, seguir);
        e->reloj->start(_tiempo);
    }
    void await_resume() const noexcept { }

private:
    QObject *_dueno;
    std::chrono::milliseconds _tiempo;
    Qt::TimerType _tipo;
    std::shared_ptr<detalle::EstadoEspera> _e;
};

} // namespace bl
