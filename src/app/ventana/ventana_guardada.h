#pragma once

#include <QCoroTask>
#include <QObject>
#include <QSizeF>
#include <QTimer>

#include <chrono>
#include <functional>

// The main window's last normal size and maximized state, kept in the
// preferences store and read once at start-up.
struct VentanaGuardada {
    QSizeF tamano {1280, 820};
    bool maximizada = false;

    // Reads the saved geometry; a missing or out-of-range size gives 1280 × 820.
    static QCoro::Task<VentanaGuardada> leer();
    // The same, from what the store holds now (the store is already open).
    [[nodiscard]] static VentanaGuardada leerAhora();

    // Schedules a save of the window's geometry 600 ms from now, replacing any
    // save still pending, so a drag of the window's edge writes once.
    static void guardarPronto();
};

// The pending save behind VentanaGuardada::guardarPronto.
class GuardadoVentana : public QObject {
    Q_OBJECT

public:
    static GuardadoVentana &i();

    void programar();
    // Writes now what guardarPronto would write.
    void guardarAhora();

    // Nothing is saved while this says the window is the mini player.
    void setModoMini(std::function<bool()> modoMini) { _modoMini = std::move(modoMini); }
    void setRetraso(std::chrono::milliseconds retraso) { _temporizador.setInterval(retraso); }

private:
    explicit GuardadoVentana(QObject *padre = nullptr);
    QTimer _temporizador;
    std::function<bool()> _modoMini;
};
