#pragma once

#include "puente/esperas.h"
#include "reproductor.h"

#include <QFuture>
#include <QStringList>

#include <coroutine>
#include <optional>
#include <vector>

struct mpv_handle;
struct mpv_event;

// The player on libmpv: one handle, audio only. mpv's events are brought to
// the owner's thread by its wakeup callback (a queued call) and drained there.
class ReproductorMpv : public Reproductor {
    Q_OBJECT

public:
    struct Opciones {
        // mpv's "ao"; empty leaves mpv's own choice ("null" in tests).
        QString salidaAudio;
    };

    explicit ReproductorMpv(const Opciones &opciones, QObject *padre = nullptr);
    explicit ReproductorMpv(QObject *padre = nullptr) : ReproductorMpv(Opciones {}, padre) { }
    ~ReproductorMpv() override;

    QCoro::Task<> abrir(Fuente fuente, std::optional<ms> desde) override;
    void reproducir() override;
    void pausar() override;
    void parar() override;
    void buscar(ms posicion) override;
    void setVolumen(double volumen) override;
    void setVelocidad(double velocidad) override;

    [[nodiscard]] ms posicion() const override { return _posicion; }
    [[nodiscard]] ms posicionBuffer() const override { return _buffer; }
    [[nodiscard]] std::optional<ms> duracion() const override { return _duracion; }
    [[nodiscard]] bool sonando() const override { return _sonando; }
    [[nodiscard]] double velocidad() const override { return _velocidad; }
    [[nodiscard]] double volumen() const override { return _volumen; }
    [[nodiscard]] Estado estado() const override { return _estado; }

private:
    enum class Fase { Vacio, Cargando, Cargado };

    Q_INVOKABLE void _drenar();
    void _tratar(const mpv_event &evento);
    void _propiedad(quint64 cual, const void *datos);
    void _actualizar();
    // Ends the open being waited for: loaded (empty error), failed or
    // interrupted. Its waiter goes on from the event loop.
    void _terminarApertura(const QString &error, bool interrumpido);
    // Ends every open still waited for, now (the event loop may be gone).
    void _terminarEsperas(const QString &motivo);
    // Takes the handle made on the worker (null when libmpv is missing or
    // failed) and starts following it.
    void _usarHandle(mpv_handle *h);

    Opciones _opciones;
    bool _creado = false;
    std::optional<QFuture<mpv_handle *>> _creacion; // while the handle is being made
    quint64 _aperturas = 0; // opens and stops so far: the latest one wins
    mpv_handle *_mpv = nullptr;

    struct _EsperaApertura;
    std::vector<_EsperaApertura *> _esperas; // opens waiting for their end
    bl::Reanudaciones _listas {this}; // ended, to go on

    Fase _fase = Fase::Vacio;
    qint64 _pendiente = -1; // playlist entry of the open being waited for
    qint64 _entrada = -1; // playlist entry of the loaded source
    bool _pausa = true;
    bool _fin = false;
    bool _esperandoCache = false;
    bool _buscando = false;

    ms _posicion {0};
    ms _buffer {0};
    std::optional<ms> _duracion;
    bool _sonando = false;
    double _velocidad = 1.0;
    double _volumen = 1.0;
    Estado _estado = Estado::Inactivo;

    QStringList _dispositivos;
    QString _dispositivo;
};
