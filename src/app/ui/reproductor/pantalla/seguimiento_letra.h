#pragma once

#include "theme/constantes_tema.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The lyrics' scroll towards the place the song has reached: an ease-out
// glide from the present offset to the target. It announces only whole
// pixels, so a slow glide redraws the text when it really moves and not
// on every tick.
class SeguimientoLetra : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double desplazamiento READ desplazamiento NOTIFY desplazamientoChanged)
    Q_PROPERTY(bool moviendo READ moviendo NOTIFY moviendoChanged)
    Q_PROPERTY(int duracion READ duracion WRITE setDuracion NOTIFY duracionChanged)

public:
    explicit SeguimientoLetra(QObject *padre = nullptr);

    [[nodiscard]] double desplazamiento() const { return _actual; }
    [[nodiscard]] bool moviendo() const { return _reloj.isActive(); }
    [[nodiscard]] int duracion() const { return _duracion; }
    void setDuracion(int ms);

    // Glides from `desde` (the offset shown now) to `hasta`; a glide under
    // way starts again from `desde`.
    Q_INVOKABLE void ir(double desde, double hasta);
    Q_INVOKABLE void parar();

    // The offset after a share (0 … 1) of the glide's time.
    [[nodiscard]] static double posicionEn(double desde, double hasta, double fraccion);

Q_SIGNALS:
    void desplazamientoChanged();
    void moviendoChanged();
    void duracionChanged();

private:
    void _paso();

    QTimer _reloj;
    QElapsedTimer _desdeInicio;
    double _desde = 0;
    double _hasta = 0;
    double _actual = 0;
    int _duracion = bl::tema::duracionSeguirLetra;
};
