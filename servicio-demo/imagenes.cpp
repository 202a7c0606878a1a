/*
 * Paints covers, avatars and banners in memory and returns them encoded as JPEG or PNG. Each
 * public function starts an Aleatorio from its seed and draws every choice from it in turn, so the
 * sequence of draws decides the picture: adding, removing or moving one changes all that follows.
 * Colours derive from one base through girar, and ondas paints the waves that covers and banners
 * share.
 */
#include "imagenes.h"

#include "aleatorio.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QByteArray codificar(const QImage &img, const char *formato, int calidad)
{
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, formato, calidad);
    return datos;
}

// Turns the hue and sets saturation and value outright. A grey has hue -1 in Qt, hence the floor
// at 0. Adding 360 keeps the remainder positive for negative turns: hue 20 turned by -90 gives
// 290. grados must not go below -360.
QColor girar(const QColor &c, int grados, int saturacion, int valor)
{
    return QColor::fromHsv((std::max(c.hsvHue(), 0) + grados + 360) % 360, std::clamp(saturacion, 0, 255),
        std::clamp(valor, 0, 255));
}

// Each wave is a closed shape: from the bottom left corner, along a sine sampled every 4 pixels,
// to the bottom right corner. Since y grows downwards, the fill covers all below the curve, and
// the low alpha lets overlapping waves show through.
void ondas(QPainter &p, Aleatorio &r, const QSizeF &t, const QColor &color, int n)
{
    for (int k = 0; k < n; ++k) {
        QPainterPath camino;
        const double base = t.height() * (0.55 + 0.4 * r.real());
        const double amplitud = t.height() * (0.03 + 0.08 * r.real());
        const double periodo = t.width() * (0.4 + r.real());
        const double fase = r.real() * 6.28;
        camino.moveTo(0, t.height());
        for (int x = 0; x <= int(t.width()); x += 4)
            camino.lineTo(x, base + amplitud * std::sin(x / periodo * 6.28 + fase));
        camino.lineTo(t.width(), t.height());
        camino.closeSubpath();
        QColor c = color;
        c.setAlpha(60 + r.entero(0, 60));
        p.fillPath(camino, c);
    }
}

} // namespace

QByteArray dibujarPortada(std::uint64_t semilla, const QColor &color, int lado)
{
    Aleatorio r(semilla);
    QImage img(lado, lado, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a valid colour the hue costs one extra draw, so the same seed gives a different
    // layout with and without a colour.
    const QColor base = color.isValid() ? color : QColor::fromHsv(r.entero(0, 359), 200, 200);
    const int giro = r.entero(25, 70) * (r.moneda() ? 1 : -1);

    QLinearGradient fondo(r.real() * lado, 0, r.real() * lado, lado);
    // The value is raised to at least 170 at the top while the bottom is set dark, so even a dark
    // main colour keeps a visible gradient.
    fondo.setColorAt(0, girar(base, 0, base.hsvSaturation(), std::max(base.value(), 170)));
    fondo.setColorAt(1, girar(base, giro, 230, 60 + r.entero(0, 40)));
    p.fillRect(img.rect(), fondo);

    // A sun or moon, the motif every cover shares.
    const QPointF centro(lado * (0.25 + 0.5 * r.real()), lado * (0.2 + 0.35 * r.real()));
    const double radio = lado * (0.12 + 0.16 * r.real());
    QRadialGradient sol(centro, radio);
    // A turn near 180 degrees puts the disc close to the complementary hue, so it stands out from
    // the background.
    sol.setColorAt(0, girar(base, 180 + giro, 80, 255));
    sol.setColorAt(1, girar(base, 150 + giro, 160, 235));
    p.setPen(Qt::NoPen);
    p.setBrush(sol);
    p.drawEllipse(centro, radio, radio);

    for (int k = r.entero(3, 7); k > 0; --k) {
        QColor c = girar(base, r.entero(-90, 90), 120 + r.entero(0, 120), 200 + r.entero(0, 55));
        c.setAlpha(40 + r.entero(0, 90));
        p.setBrush(c);
        const double rr = lado * (0.04 + 0.22 * r.real());
        p.drawEllipse(QPointF(r.real() * lado, r.real() * lado), rr, rr);
    }
    p.setBrush(Qt::NoBrush);
    // The rings share the disc's centre and k sets their size: k = 1 gives 1.8 times its radius, k
    // = 2 gives 2.3.
    for (int k = r.entero(1, 4); k > 0; --k) {
        QColor c(255, 255, 255, 40 + r.entero(0, 80));
        p.setPen(QPen(c, lado * (0.004 + 0.01 * r.real())));
        const double rr = radio * (1.3 + 0.5 * k);
        p.drawEllipse(centro, rr, rr);
    }
    // The rings left a pen set; without this reset the small dots below would be outlined with it.
    p.setPen(Qt::NoPen);
    ondas(p, r, QSizeF(lado, lado), girar(base, giro, 200, 40), r.entero(2, 4));
    for (int k = r.entero(10, 30); k > 0; --k) {
        p.setBrush(QColor(255, 255, 255, 90 + r.entero(0, 120)));
        const double rr = lado * 0.004 * (1 + r.entero(0, 2));
        // The factor 0.6 keeps the dots in the upper part, as stars above the waves.
        p.drawEllipse(QPointF(r.real() * lado, r.real() * lado * 0.6), rr, rr);
    }
    // Painting must end before the image is encoded.
    p.end();
    return codificar(img, "JPEG", 86);
}

QByteArray dibujarAvatar(std::uint64_t semilla, int lado)
{
    Aleatorio r(semilla);
    QImage img(lado, lado, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fondo = QColor::fromHsv(r.entero(0, 359), 90 + r.entero(0, 80), 200 + r.entero(0, 55));
    const QColor figura = girar(fondo, 150 + r.entero(0, 60), 170, 90 + r.entero(0, 60));
    QLinearGradient g(0, 0, lado, lado);
    g.setColorAt(0, fondo);
    g.setColorAt(1, girar(fondo, 30, fondo.hsvSaturation(), fondo.value() - 40));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(figura);
    // A head and shoulders. With side 100 the head spans y 22 to 58; the body is centred at 102,
    // below the edge, so only its upper part shows, from y 66 down.
    p.drawEllipse(QPointF(lado * 0.5, lado * 0.4), lado * 0.18, lado * 0.18);
    p.drawEllipse(QPointF(lado * 0.5, lado * 1.02), lado * 0.38, lado * 0.36);
    p.end();
    // Quality -1 asks Qt for the format's default.
    return codificar(img, "PNG", -1);
}

QByteArray dibujarBanner(std::uint64_t semilla, int ancho, int alto)
{
    Aleatorio r(semilla);
    QImage img(ancho, alto, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = QColor::fromHsv(r.entero(0, 359), 200, 210);
    QLinearGradient g(0, 0, ancho, alto);
    g.setColorAt(0, base);
    g.setColorAt(1, girar(base, 60, 220, 80));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    // The waves take the hue opposite to the base, and their count is fixed, unlike on covers.
    ondas(p, r, QSizeF(ancho, alto), girar(base, 180, 120, 250), 4);
    p.end();
    return codificar(img, "JPEG", 85);
}
