/*
 * Shows a gradient with rounded corners as a picture. Setters that see a real change go through
 * _cambiar, which notifies bindings and then asks for a redraw. dibujar later scales the geometry
 * to device pixels, hands compartida a key together with the painting callback, and converts the
 * result's place back to item units.
 */
#include "relleno_redondeado.h"

#include "pintura.h"

#include <cmath>

using namespace Qt::StringLiterals;

RellenoRedondeado::RellenoRedondeado(QQuickItem *padre) : ImagenDibujada(padre)
{
}

void RellenoRedondeado::_cambiar()
{
    Q_EMIT changed();
    redibujar();
}

void RellenoRedondeado::setRadios(const QVector4D &r)
{
    if (r != _radios) {
        _radios = r;
        _cambiar();
    }
}

void RellenoRedondeado::setColorInicio(const QColor &c)
{
    if (c != _inicio) {
        _inicio = c;
        _cambiar();
    }
}

void RellenoRedondeado::setColorFin(const QColor &c)
{
    if (c != _fin) {
        _fin = c;
        _cambiar();
    }
}

void RellenoRedondeado::setColorMedio(const QColor &c)
{
    if (c != _medio) {
        _medio = c;
        _cambiar();
    }
}

void RellenoRedondeado::setPosicionMedio(double p)
{
    if (p != _posicionMedio) {
        _posicionMedio = p;
        _cambiar();
    }
}

void RellenoRedondeado::setFin(const QPointF &p)
{
    // The flag counts as well as the point: setting (0, 0), the stored initial value, must still
    // end the bottom-right default.
    if (!_finPuesto || p != _finPunto) {
        _finPunto = p;
        _finPuesto = true;
        _cambiar();
    }
}

void RellenoRedondeado::resetFin()
{
    if (_finPuesto) {
        _finPuesto = false;
        _cambiar();
    }
}

ImagenDibujada::Dibujo RellenoRedondeado::dibujar(double escala)
{
    // Taking 0.01 off before rounding up absorbs floating-point noise: 100.004 device pixels give
    // 100, while 100.3 still give 101.
    const QSize tamano(int(std::ceil(width() * escala - 0.01)), int(std::ceil(height() * escala - 0.01)));
    const bl::pintura::Radios radios = _radios * float(escala);
    bl::pintura::Degradado d;
    d.inicio = _inicio;
    d.fin = _fin;
    d.medio = _medio;
    d.posicionMedio = _posicionMedio;
    d.direccion = fin() * escala;
    // Whatever the callback paints with has to be in the key, or different looks would share one
    // picture.
    const QString clave = u"relleno|"_s + QString::number(tamano.width()) + u'x'
        + QString::number(tamano.height()) + u'|' + QString::number(radios.x()) + u','
        + QString::number(radios.y()) + u',' + QString::number(radios.z()) + u','
        + QString::number(radios.w()) + u'|' + d.clave();
    Dibujo dibujo;
    dibujo.imagen = compartida(clave, [&] { return bl::pintura::rellenoRedondeado(tamano, radios, d); });
    const double b = bl::pintura::kBorde / escala;
    // Uses the rounded size, not width(), so picture pixels keep their scale: 33 units at 1.5 make
    // 50 pixels, shown 33.33 units wide.
    dibujo.rect = QRectF(-b, -b, tamano.width() / escala + 2 * b, tamano.height() / escala + 2 * b);
    return dibujo;
}
