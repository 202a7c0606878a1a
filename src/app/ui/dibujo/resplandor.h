#pragma once

#include "imagen_dibujada.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// A soft shadow or glow around a rounded rectangle (the item's own area),
// fading out over glowRadius and the corners' curve beyond its edges.
// Drawn once per size and colour, shared by the items that look alike.
class Resplandor : public ImagenDibujada {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double glowRadius READ glowRadius WRITE setGlowRadius NOTIFY glowRadiusChanged)
    // 0 … 1: how much sharper the fade is near the edges.
    Q_PROPERTY(double spread READ spread WRITE setSpread NOTIFY spreadChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The glow's outer corner radius, the rectangle's plus glowRadius; glowRadius until set.
    // Each property has its own signal: views bind cornerRadius to an
    // expression of glowRadius, which one shared signal turns into a loop.
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)

public:
    explicit Resplandor(QQuickItem *padre = nullptr);

    [[nodiscard]] double glowRadius() const { return _glow; }
    void setGlowRadius(double v);
    [[nodiscard]] double spread() const { return _spread; }
    void setSpread(double v);
    [[nodiscard]] QColor color() const { return _color; }
    void setColor(const QColor &c);
    [[nodiscard]] double cornerRadius() const { return _esquinaPuesta ? _esquina : _glow; }
    void setCornerRadius(double v);

    // The rectangle's own corner radius and half the fade's width for an
    // item of that size, in item pixels.
    [[nodiscard]] static double radioDe(double glow, double esquina, QSizeF tamano);
    [[nodiscard]] static double anchoDe(double glow, double spread, double esquina);

Q_SIGNALS:
    void glowRadiusChanged();
    void spreadChanged();
    void colorChanged();
    void cornerRadiusChanged();

protected:
    Dibujo dibujar(double escala) override;

private:
    double _glow = 0;
    double _spread = 0;
    QColor _color = Qt::white;
    double _esquina = 0;
    bool _esquinaPuesta = false;
};
