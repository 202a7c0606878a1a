#pragma once

#include "reloj.h"

#include <QObject>

#include <chrono>

// The fades: the factor the handler multiplies with the listener's volume,
// the ramp that moves it in 50 ms steps, the end-of-song fade-out and the
// sleep timer's closing fade. It decides when a fade starts or stops; the
// handler applies the factor (factorChanged) and pauses when told
// (dormido). The fade length setting stays the handler's and is passed in.
class Fundidos : public QObject {
    Q_OBJECT

public:
    using ms = std::chrono::milliseconds;

    explicit Fundidos(Reloj &reloj, QObject *padre = nullptr);

    [[nodiscard]] double factor() const { return _factor; }
    // The end-of-song fade-out is running.
    [[nodiscard]] bool apagando() const { return _apagando; }
    [[nodiscard]] bool enRampa() const { return _rampa->activo(); }

    // Moves the factor to `objetivo` over `d`, replacing a running ramp.
    void rampa(ms d, double objetivo);

    // A song starts loading: any ramp and fade-out stop; a song that is to
    // play with fades on starts silent.
    void alCargar(int segundos, bool reproducir);
    // The loaded song has started: it rises over half the fade length,
    // between 300 ms and 4 s.
    void alEmpezar(int segundos);
    // A paused song plays again: it rises from silence over 400 ms.
    void alReanudar(int segundos);
    // The position moved by hand: a fade-out stops at full volume.
    void alBuscar();
    // A position update, `restante` before the song's end: once within the
    // last `segundos` of a playing song, the factor falls to 0 by its end.
    void alAvanzar(int segundos, ms restante, bool sonando);
    // Fades switched off: any fade stops at full volume at once.
    void quitar();
    // The sleep timer fired: 4 s down to silence, then dormido(), then the
    // factor back to 1 so that the next play is heard.
    void dormir();

Q_SIGNALS:
    void factorChanged();
    void dormido();

private:
    void _poner(double factor);
    void _avanzarRampa();

    Temporizador *_rampa;
    Temporizador *_esperaDormir;
    double _factor = 1.0;
    bool _apagando = false;
    int _paso = 0;
    int _pasos = 1;
    double _inicio = 1.0;
    double _objetivo = 1.0;
};
