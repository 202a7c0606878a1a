#pragma once

#include "imagen_dibujada.h"

#include <QColor>
#include <QPointF>
#include <QVector4D>
#include <QtQml/qqmlregistration.h>

// A linear gradient clipped to rounded corners (one radius per corner),
// drawn once per size and colours: the placeholder of covers, the avatars'
// discs and rings, the library's squares, the collections' backgrounds.
class RellenoRedondeado : public ImagenDibujada {
    Q_OBJECT
    QML_ELEMENT
    // Top-left, top-right, bottom-right, bottom-left.
    Q_PROPERTY(QVector4D radios READ radios WRITE setRadios NOTIFY changed)
    Q_PROPERTY(QColor colorInicio READ colorInicio WRITE setColorInicio NOTIFY changed)
    Q_PROPERTY(QColor colorFin READ colorFin WRITE setColorFin NOTIFY changed)
    Q_PROPERTY(QColor colorMedio READ colorMedio WRITE setColorMedio NOTIFY changed)
    // Where the middle stop is, 0 … 1; none when negative.
    Q_PROPERTY(double posicionMedio READ posicionMedio WRITE setPosicionMedio NOTIFY changed)
    // Where the end colour is reached, from the top-left corner; the
    // bottom-right corner until set.
    Q_PROPERTY(QPointF fin READ fin WRITE setFin RESET resetFin NOTIFY changed)

public:
    explicit RellenoRedondeado(QQuickItem *padre = nullptr);

    [[nodiscard]] QVector4D radios() const { return _radios; }
    void setRadios(const QVector4D &r);
    [[nodiscard]] QColor colorInicio() const { return _inicio; }
    void setColorInicio(const QColor &c);
    [[nodiscard]] QColor colorFin() const { return _fin; }
    void setColorFin(const QColor &c);
    [[nodiscard]] QColor colorMedio() const { return _medio; }
    void setColorMedio(const QColor &c);
    [[nodiscard]] double posicionMedio() const { return _posicionMedio; }
    void setPosicionMedio(double p);
    [[nodiscard]] QPointF fin() const { return _finPuesto ? _finPunto : QPointF(width(), height()); }
    void setFin(const QPointF &p);
    void resetFin();

Q_SIGNALS:
    void changed();

protected:
    Dibujo dibujar(double escala) override;

private:
    void _cambiar();

    QVector4D _radios;
    QColor _inicio = Qt::transparent;
    QColor _fin = Qt::transparent;
    QColor _medio = Qt::transparent;
    double _posicionMedio = -1;
    QPointF _finPunto;
    bool _finPuesto = false;
};
