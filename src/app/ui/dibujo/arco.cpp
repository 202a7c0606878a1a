/*
 * Draws an arc as a picture shared by key. Setters go through `_poner`, which announces and
 * redraws only on a real change, and `dibujar` turns the item's size into pixels.
 */
#include "arco.h"

#include "pintura.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

Arco::Arco(QQuickItem *padre) : ImagenDibujada(padre)
{
}

template<typename T>
void Arco::_poner(T &campo, const T &valor)
{
    if (valor == campo)
        return;
    campo = valor;
    Q_EMIT changed();
    redibujar();
}

void Arco::setColor(const QColor &c)
{
    _poner(_color, c);
}
void Arco::setGrosor(double g)
{
    _poner(_grosor, g);
}
void Arco::setBarrido(double b)
{
    _poner(_barrido, b);
}

ImagenDibujada::Dibujo Arco::dibujar(double escala)
{
    const double ladoItem = std::min(width(), height());
    const int lado = int(std::ceil(ladoItem * escala - 0.01));
    const double grosor = _grosor * escala;
    const QString clave = u"arco|"_s + QString::number(lado) + u'|' + QString::number(grosor) + u'|'
        + QString::number(_barrido) + u'|' + _color.name(QColor::HexArgb);
    Dibujo dibujo;
    // The arc is a square on the shorter side: a 40 by 24 item at scale 2 gives 48 pixels, shown
    // 24 units wide and starting 8 from the left, before the margin.
    dibujo.imagen = compartida(clave, [&] { return bl::pintura::arco(lado, grosor, _barrido, _color); });
    const double b = bl::pintura::kBorde / escala;
    const double ladoDibujo = lado / escala;
    // Centred in the item.
    dibujo.rect = QRectF((width() - ladoDibujo) / 2 - b, (height() - ladoDibujo) / 2 - b, ladoDibujo + 2 * b,
        ladoDibujo + 2 * b);
    return dibujo;
}
