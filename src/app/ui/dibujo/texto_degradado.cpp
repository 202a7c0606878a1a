/*
 * Shows text filled with a gradient as a picture. Text and font changes are measured first, to
 * update the implicit size, and then announced and redrawn; colour changes skip the measuring.
 * dibujar paints at device scale and places the result in item units.
 */
#include "texto_degradado.h"

#include "pintura.h"

#include <cmath>

using namespace Qt::StringLiterals;

TextoDegradado::TextoDegradado(QQuickItem *padre) : ImagenDibujada(padre)
{
    // Gives the item an implicit size from the start, even if neither text nor font is ever set.
    _medir();
}

void TextoDegradado::_cambiar()
{
    Q_EMIT changed();
    redibujar();
}

void TextoDegradado::_medir()
{
    const QSizeF caja = bl::pintura::tamanoTexto(_texto, _fuente);
    setImplicitSize(caja.width(), caja.height());
}

void TextoDegradado::setText(const QString &t)
{
    if (t != _texto) {
        _texto = t;
        // Measured before _cambiar, so handlers of changed already see the new implicit size.
        _medir();
        _cambiar();
    }
}

void TextoDegradado::setFont(const QFont &f)
{
    if (f != _fuente) {
        _fuente = f;
        _medir();
        _cambiar();
    }
}

void TextoDegradado::setColorInicio(const QColor &c)
{
    if (c != _inicio) {
        _inicio = c;
        _cambiar();
    }
}

void TextoDegradado::setColorMedio(const QColor &c)
{
    if (c != _medio) {
        _medio = c;
        _cambiar();
    }
}

void TextoDegradado::setColorFin(const QColor &c)
{
    if (c != _fin) {
        _fin = c;
        _cambiar();
    }
}

void TextoDegradado::setPosicionMedio(double p)
{
    if (p != _posicionMedio) {
        _posicionMedio = p;
        _cambiar();
    }
}

ImagenDibujada::Dibujo TextoDegradado::dibujar(double escala)
{
    bl::pintura::Degradado d;
    d.inicio = _inicio;
    d.medio = _medio;
    d.fin = _fin;
    d.posicionMedio = _posicionMedio;
    // Follows the item's actual size, not the implicit one: an item 100 by 20 at scale 2 ends its
    // gradient at (200, 40).
    d.direccion = QPointF(width() * escala, height() * escala);
    Dibujo dibujo;
    // Not shared: a title whose spacing animates makes a new picture a frame.
    dibujo.imagen = bl::pintura::textoDegradado(_texto, _fuente, escala, d);
    const double b = bl::pintura::kBorde / escala;
    // Sized from the picture itself, so a width set on the item does not stretch the letters.
    dibujo.rect = QRectF(-b, -b, dibujo.imagen.width() / escala, dibujo.imagen.height() / escala);
    return dibujo;
}
