#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The slow motion of the player's blurred background: a value v that runs
// from 0 to 1 once a period, over and over, and the transform it gives.
// It steps on a timer of its own a few times a second (the picture is a
// blur, so small steps do not show) and only while `activo`; a pause keeps
// the phase.
class CicloFondo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool activo READ activo WRITE setActivo NOTIFY activoChanged)
    Q_PROPERTY(int periodo READ periodo WRITE setPeriodo NOTIFY periodoChanged)
    Q_PROPERTY(int intervalo READ intervalo WRITE setIntervalo NOTIFY intervaloChanged)
    Q_PROPERTY(double valor READ valor NOTIFY valorChanged)
    Q_PROPERTY(double escala READ escala NOTIFY valorChanged)
    Q_PROPERTY(double giro READ giro NOTIFY valorChanged)
    Q_PROPERTY(double dx READ dx NOTIFY valorChanged)
    Q_PROPERTY(double dy READ dy NOTIFY valorChanged)

public:
    struct Transformacion {
        double escala = 1;
        double giroGrados = 0;
        double dx = 0;
        double dy = 0;
    };

    explicit CicloFondo(QObject *padre = nullptr);

    // With t = 2π v: scale 1.6 + 0.15 sin t, rotation 0.25 sin(t/2)
    // radians, shift (30 cos t, 40 sin t) pixels.
    [[nodiscard]] static Transformacion transformacion(double v);

    [[nodiscard]] bool activo() const { return _activo; }
    void setActivo(bool a);
    [[nodiscard]] int periodo() const { return _periodo; }
    void setPeriodo(int ms);
    [[nodiscard]] int intervalo() const { return _reloj.interval(); }
    void setIntervalo(int ms);

    [[nodiscard]] double valor() const { return _valor; }
    [[nodiscard]] double escala() const { return _t.escala; }
    [[nodiscard]] double giro() const { return _t.giroGrados; }
    [[nodiscard]] double dx() const { return _t.dx; }
    [[nodiscard]] double dy() const { return _t.dy; }

Q_SIGNALS:
    void activoChanged();
    void periodoChanged();
    void intervaloChanged();
    void valorChanged();

private:
    void _paso();
    void _ponerValor(double v);

    QTimer _reloj;
    QElapsedTimer _desdeBase;
    bool _activo = false;
    int _periodo = 24000;
    double _base = 0;
    double _valor = 0;
    Transformacion _t = transformacion(0);
};
