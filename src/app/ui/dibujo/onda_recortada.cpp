/*
 * Paints the part of a disc that falls inside a rounded rectangle, as one bordered image. Every
 * property setter that sees a real change emits the shared signal and requests a new drawing,
 * which the base class runs at the next polish.
 */
#include "onda_recortada.h"

#include "pintura.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

OndaRecortada::OndaRecortada(QQuickItem *padre) : ImagenDibujada(padre)
{
}

void OndaRecortada::_poner(double &campo, double v)
{
    if (v == campo)
        return;
    campo = v;
    Q_EMIT changed();
    redibujar();
}

void OndaRecortada::setCx(double v)
{
    _poner(_cx, v);
}
void OndaRecortada::setCy(double v)
{
    _poner(_cy, v);
}
void OndaRecortada::setR(double v)
{
    _poner(_r, v);
}
void OndaRecortada::setRadio(double v)
{
    _poner(_radio, v);
}

void OndaRecortada::setColor(const QColor &c)
{
    if (c == _color)
        return;
    _color = c;
    Q_EMIT changed();
    redibujar();
}

ImagenDibujada::Dibujo OndaRecortada::dibujar(double escala)
{
    // With no radius or while hidden, an empty result removes the picture.
    if (_r <= 0 || !isVisible())
        return {};
    const int b = bl::pintura::kBorde;
    const QSize tamano(int(std::ceil(width() * escala)), int(std::ceil(height() * escala)));
    QImage img(tamano.width() + 2 * b, tamano.height() + 2 * b, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(b, b);
        p.scale(escala, escala);
        QPainterPath forma;
        // The corner radius stops at half the shorter side, so a 40 × 20 item gets at most 10.
        const double radio = std::min(_radio, std::min(width(), height()) / 2);
        forma.addRoundedRect(QRectF(0, 0, width(), height()), radio, radio);
        QPainterPath disco;
        disco.addEllipse(QPointF(_cx, _cy), _r, _r);
        p.fillPath(forma.intersected(disco), _color);
    }
    // The border is converted back to item pixels: at scale 2, a 100-wide item has a 202-pixel
    // image, shown 101 wide from -0.5.
    const double bi = b / escala;
    return {img, QRectF(-bi, -bi, img.width() / escala, img.height() / escala)};
}
