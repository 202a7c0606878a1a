#pragma once

#include "imagen_dibujada.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// A control's ripple: a disc of radius `r` centred at (cx, cy), clipped to
// the item's rounded rectangle. It changes every frame while it spreads,
// so it is painted each time, at the control's size and no larger.
class OndaRecortada : public ImagenDibujada {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double cx READ cx WRITE setCx NOTIFY changed)
    Q_PROPERTY(double cy READ cy WRITE setCy NOTIFY changed)
    Q_PROPERTY(double r READ r WRITE setR NOTIFY changed)
    Q_PROPERTY(double radio READ radio WRITE setRadio NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit OndaRecortada(QQuickItem *padre = nullptr);

    [[nodiscard]] double cx() const { return _cx; }
    void setCx(double v);
    [[nodiscard]] double cy() const { return _cy; }
    void setCy(double v);
    [[nodiscard]] double r() const { return _r; }
    void setR(double v);
    [[nodiscard]] double radio() const { return _radio; }
    void setRadio(double v);
    [[nodiscard]] QColor color() const { return _color; }
    void setColor(const QColor &c);

Q_SIGNALS:
    void changed();

protected:
    Dibujo dibujar(double escala) override;

private:
    void _poner(double &campo, double v);

    double _cx = 0, _cy = 0, _r = 0, _radio = 0;
    QColor _color = Qt::white;
};
