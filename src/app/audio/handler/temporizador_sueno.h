#pragma once

#include "reloj.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <optional>

// The sleep timer: off, running until a local time, or waiting for the
// current song to end; never two at once. It only keeps that state and
// says when the time has come (disparado); the handler fades and pauses.
class TemporizadorSueno : public QObject {
    Q_OBJECT

public:
    explicit TemporizadorSueno(Reloj &reloj, QObject *padre = nullptr);

    // When it fires; none when no timed sleep runs.
    [[nodiscard]] const std::optional<QDateTime> &fin() const { return _fin; }
    [[nodiscard]] bool pararAlAcabar() const { return _pararAlAcabar; }

    void programar(std::chrono::milliseconds d);
    void cancelar();
    void alAcabarCancion();

Q_SIGNALS:
    void finChanged();
    void pararAlAcabarChanged();
    void disparado();

private:
    void _ponerFin(std::optional<QDateTime> fin);
    void _ponerPararAlAcabar(bool si);

    Reloj &_reloj;
    Temporizador *_temporizador;
    std::optional<QDateTime> _fin;
    bool _pararAlAcabar = false;
};
