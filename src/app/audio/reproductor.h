#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>
#include <stdexcept>

// The audio player the playback handler drives. One implementation plays
// through libmpv; tests of the queue logic use a deterministic fake.
// Every notification arrives on the thread that owns the player.
class Reproductor : public QObject {
    Q_OBJECT

public:
    using ms = std::chrono::milliseconds;

    enum class Estado { Inactivo, Cargando, Almacenando, Listo, Completado };
    Q_ENUM(Estado)

    // What to open: an address or a local file, tagged with the song id.
    struct Fuente {
        QString direccion; // an http(s) address or a local path
        bool local = false;
        qint64 etiqueta = 0;
    };

    // Why an open or a speed change failed.
    class Error : public std::runtime_error {
    public:
        explicit Error(const QString &texto, bool interrumpido = false)
            : std::runtime_error(texto.toStdString()), _interrumpido(interrumpido)
        {
        }
        // A newer open replaced this one before it finished.
        [[nodiscard]] bool interrumpido() const { return _interrumpido; }
        [[nodiscard]] QString texto() const { return QString::fromStdString(what()); }

    private:
        bool _interrumpido;
    };

    using QObject::QObject;
    ~Reproductor() override = default;

    // Opens the source paused, at `desde` or at its start, and completes when
    // it is ready to play. Fails with Error; a later open interrupts it.
    virtual QCoro::Task<> abrir(Fuente fuente, std::optional<ms> desde) = 0;
    virtual void reproducir() = 0;
    virtual void pausar() = 0;
    // Unloads the source; the state becomes idle.
    virtual void parar() = 0;
    virtual void buscar(ms posicion) = 0;
    // 0 … 1.
    virtual void setVolumen(double volumen) = 0;
    // Throws Error when the player refuses the speed.
    virtual void setVelocidad(double velocidad) = 0;

    [[nodiscard]] virtual ms posicion() const = 0;
    [[nodiscard]] virtual ms posicionBuffer() const = 0;
    [[nodiscard]] virtual std::optional<ms> duracion() const = 0;
    [[nodiscard]] virtual bool sonando() const = 0;
    [[nodiscard]] virtual double velocidad() const = 0;
    [[nodiscard]] virtual double volumen() const = 0;
    [[nodiscard]] virtual Estado estado() const = 0;

Q_SIGNALS:
    // Something about playback changed (load, seek, buffering, end).
    void evento();
    // A playback error, on the same channel as the events.
    void error(const QString &texto);
    void sonandoChanged(bool sonando);
    void estadoChanged(Reproductor::Estado estado);
    void duracionChanged(std::optional<std::chrono::milliseconds> duracion);
    void posicionChanged(std::chrono::milliseconds posicion);
    // The audio output in use went away (headphones unplugged and the like).
    void salidaPerdida();
};
