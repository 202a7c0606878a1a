#pragma once

#include "audio/reproductor.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace pruebas {

// A player that plays nothing: opens complete at once (or when the test
// says), and position, end and errors move only when the test moves them.
// Everything asked of it is recorded.
class ReproductorFalso final : public Reproductor {
    Q_OBJECT

public:
    using Reproductor::Reproductor;

    QCoro::Task<> abrir(Fuente fuente, std::optional<ms> desde) override;
    void reproducir() override;
    void pausar() override;
    void parar() override;
    void buscar(ms posicion) override;
    void setVolumen(double volumen) override;
    void setVelocidad(double velocidad) override;

    [[nodiscard]] ms posicion() const override { return _posicion; }
    [[nodiscard]] ms posicionBuffer() const override { return _posicion; }
    [[nodiscard]] std::optional<ms> duracion() const override { return _duracion; }
    [[nodiscard]] bool sonando() const override { return _sonando; }
    [[nodiscard]] double velocidad() const override { return _velocidad; }
    [[nodiscard]] double volumen() const override { return _volumen; }
    [[nodiscard]] Estado estado() const override { return _estado; }

    // --- what the test sets up
    // Sources (address or path) whose open fails.
    QSet<QString> fallan;
    // Length given to a source when it opens; others get duracionPorDefecto.
    QHash<QString, ms> duraciones;
    std::optional<ms> duracionPorDefecto = ms {180000};
    bool rechazarVelocidad = false;
    // Opens wait for terminarApertura() instead of completing at once.
    bool aperturaManual = false;

    // --- what the test drives
    void terminarApertura();
    // The playing position moves to p (a position update).
    void avanzarA(ms p);
    // The source plays to its end.
    void terminar();
    void fallarReproduccion(const QString &texto);
    void perderSalida() { Q_EMIT salidaPerdida(); }

    // --- what the test reads
    QList<Fuente> abiertas;
    QList<std::optional<ms>> desdes;
    QList<double> volumenes;
    QList<ms> busquedas;
    int reproducciones = 0;
    int pausas = 0;

Q_SIGNALS:
    void _aperturaLista();

private:
    void _ponerEstado(Estado e);
    void _ponerSonando(bool s);

    ms _posicion {0};
    std::optional<ms> _duracion;
    bool _sonando = false;
    double _velocidad = 1.0;
    double _volumen = 1.0;
    Estado _estado = Estado::Inactivo;
    quint64 _apertura = 0;
};

} // namespace pruebas
