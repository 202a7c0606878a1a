#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>

// A timer the handler starts and stops; fires disparado() on its thread.
class Temporizador : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void iniciar(std::chrono::milliseconds intervalo, bool repetir) = 0;
    virtual void parar() = 0;
    [[nodiscard]] virtual bool activo() const = 0;

Q_SIGNALS:
    void disparado();
};

// Where the handler's time comes from: the present local time and its
// timers. The system clock in the program, a hand-driven one in tests.
class Reloj {
public:
    virtual ~Reloj() = default;
    [[nodiscard]] virtual QDateTime ahora() const = 0;
    // A new stopped timer owned by `padre`.
    [[nodiscard]] virtual Temporizador *crear(QObject *padre) = 0;

    static Reloj &sistema();
};
