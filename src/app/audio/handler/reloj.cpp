/*
 * Implements the handler's clock with the system's local time and its timers with QTimer.
 */
#include "reloj.h"

#include <QTimer>

namespace {

class TemporizadorQt final : public Temporizador {
public:
    explicit TemporizadorQt(QObject *padre) : Temporizador(padre)
    {
        // Qt's default coarse timers may be off by 5% of the interval.
        _t.setTimerType(Qt::PreciseTimer);
        connect(&_t, &QTimer::timeout, this, &Temporizador::disparado);
    }
    void iniciar(std::chrono::milliseconds intervalo, bool repetir) override
    {
        _t.setSingleShot(!repetir);
        // Starting an active timer restarts it with the new interval.
        _t.start(intervalo);
    }
    void parar() override { _t.stop(); }
    [[nodiscard]] bool activo() const override { return _t.isActive(); }

private:
    QTimer _t;
};

class RelojSistema final : public Reloj {
public:
    [[nodiscard]] QDateTime ahora() const override { return QDateTime::currentDateTime(); }
    // Freed by `padre`, as its QObject child.
    [[nodiscard]] Temporizador *crear(QObject *padre) override { return new TemporizadorQt(padre); }
};

} // namespace

Reloj &Reloj::sistema()
{
    // Built on the first call and shared by later ones.
    static RelojSistema reloj;
    return reloj;
}
