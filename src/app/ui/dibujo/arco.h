#pragma once

#include "imagen_dibujada.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// A stroked arc with round ends, drawn once per size, width, sweep and
// colour (the progress mark turns the item, never the picture): a shape
// layer would cost every scene graph a multisampled pass per frame, and a
// software GL its shaders on the first one.
class Arco : public ImagenDibujada {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double grosor READ grosor WRITE setGrosor NOTIFY changed)
    // Degrees, clockwise from three o'clock.
    Q_PROPERTY(double barrido READ barrido WRITE setBarrido NOTIFY changed)

public:
    explicit Arco(QQuickItem *padre = nullptr);

    [[nodiscard]] QColor color() const { return _color; }
    void setColor(const QColor &c);
    [[nodiscard]] double grosor() const { return _grosor; }
    void setGrosor(double g);
    [[nodiscard]] double barrido() const { return _barrido; }
    void setBarrido(double b);

Q_SIGNALS:
    void changed();

protected:
    Dibujo dibujar(double escala) override;

private:
    template<typename T>
    void _poner(T &campo, const T &valor);

    QColor _color = Qt::white;
    double _grosor = 3;
    double _barrido = 280;
};
