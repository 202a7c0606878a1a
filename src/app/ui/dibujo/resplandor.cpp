/*
 * Shows a glow around the item's rectangle as a picture that reaches beyond its bounds. Setters
 * notify and request a redraw; dibujar derives a corner radius and a fade width through radioDe
 * and anchoDe, scales both to device pixels and asks compartida for the picture under a key made
 * of those results and the colour.
 */
#include "resplandor.h"

#include "pintura.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

Resplandor::Resplandor(QQuickItem *padre) : ImagenDibujada(padre)
{
}

void Resplandor::setGlowRadius(double v)
{
    if (v != _glow) {
        _glow = v;
        Q_EMIT glowRadiusChanged();
        // Until a corner radius is set, cornerRadius() returns the glow radius, so its readers
        // must be told too.
        if (!_esquinaPuesta)
            Q_EMIT cornerRadiusChanged();
        redibujar();
    }
}

void Resplandor::setSpread(double v)
{
    if (v != _spread) {
        _spread = v;
        Q_EMIT spreadChanged();
        redibujar();
    }
}

void Resplandor::setColor(const QColor &c)
{
    if (c != _color) {
        _color = c;
        Q_EMIT colorChanged();
        redibujar();
    }
}

void Resplandor::setCornerRadius(double v)
{
    if (!_esquinaPuesta || v != _esquina) {
        _esquina = v;
        _esquinaPuesta = true;
        Q_EMIT cornerRadiusChanged();
        redibujar();
    }
}

double Resplandor::radioDe(double glow, double esquina, QSizeF tamano)
{
    // With glow 10 and corner 18 the radius is 8; an item 12 by 40 caps it at 6, half its short
    // side. A corner smaller than the glow gives 0.
    return std::max(0.0, std::min(esquina - glow, std::min(tamano.width(), tamano.height()) / 2));
}

double Resplandor::anchoDe(double glow, double spread, double esquina)
{
    // Glow 14 and corner 14 give 28 / 1.4 = 20; spread 0.5 quarters the glow's part, giving 17.5 /
    // 1.4 = 12.5. The floor of 0.5 keeps the width positive when both are zero.
    return std::max(0.5, (glow * (1 - spread) * (1 - spread) + std::max(esquina, 0.0)) / 1.4);
}

ImagenDibujada::Dibujo Resplandor::dibujar(double escala)
{
    const QSize tamano(int(std::lround(width() * escala)), int(std::lround(height() * escala)));
    if (tamano.isEmpty() || _color.alpha() == 0)
        return {};
    const double radio = radioDe(_glow, cornerRadius(), size()) * escala;
    const double ancho = anchoDe(_glow, _spread, cornerRadius()) * escala;
    const QString clave = u"resplandor|"_s + QString::number(tamano.width()) + u'x'
        + QString::number(tamano.height()) + u'|' + QString::number(radio) + u'|' + QString::number(ancho)
        + u'|' + _color.name(QColor::HexArgb);
    Dibujo dibujo;
    dibujo.imagen = compartida(clave, [&] { return bl::pintura::resplandor(tamano, radio, ancho, _color); });
    // The width is already in device pixels, so the reach computed from it is divided by the scale
    // once, here.
    const double fuera = (bl::pintura::alcanceResplandor(ancho) + bl::pintura::kBorde) / escala;
    dibujo.rect = QRectF(-fuera, -fuera, dibujo.imagen.width() / escala, dibujo.imagen.height() / escala);
    return dibujo;
}
