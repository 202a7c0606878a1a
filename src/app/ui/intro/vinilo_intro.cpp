#include "vinilo_intro.h"

#include "theme/constantes_tema.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>

ViniloIntro::ViniloIntro(QQuickItem *padre) : QQuickPaintedItem(padre)
{
    setAntialiasing(true);
    setOpaquePainting(false);
}

void ViniloIntro::paint(QPainter *p)
{
    const qreal d = std::min(width(), height());
    if (d <= 2)
        return;
    const qreal r = d / 2;
    const QPointF c(width() / 2, height() / 2);
    p->setRenderHint(QPainter::Antialiasing);

    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xFF0D0E14));
    p->drawEllipse(c, r, r);

    // Grooves at 0.5, 0.535, ... up to below 0.97 of the radius.
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor::fromRgba(0x16FFFFFF), 1));
    for (int i = 0; i < 14; ++i) {
        const qreal k = 0.5 + 0.035 * i;
        p->drawEllipse(c, r * k, r * k);
    }

    // The sheen: a sweep over a full turn, clockwise from the right as a
    // sweep gradient runs (Qt's conical gradient runs the other way).
    QConicalGradient brillo(c, 0);
    const auto parada = [&brillo](
                            qreal s, QRgb color) { brillo.setColorAt(1.0 - s, QColor::fromRgba(color)); };
    parada(0.0, 0x00FFFFFF);
    parada(0.08, 0x22FFFFFF);
    parada(0.18, 0x00FFFFFF);
    parada(0.5, 0x00FFFFFF);
    parada(0.58, 0x18FFFFFF);
    parada(0.68, 0x00FFFFFF);
    parada(1.0, 0x00FFFFFF);
    p->setPen(Qt::NoPen);
    p->setBrush(brillo);
    p->drawEllipse(c, r, r);

    // The rim in the brand gradient, top-left to bottom-right of the square.
    const QPointF esquina(c.x() - r, c.y() - r);
    QLinearGradient marca(esquina, esquina + QPointF(d, d));
    marca.setColorAt(0, QColor(bl::tema::acento));
    marca.setColorAt(0.52, QColor(bl::tema::violeta));
    marca.setColorAt(1, QColor(bl::tema::secundario));
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QBrush(marca), 2));
    p->drawEllipse(c, r - 1, r - 1);
}
