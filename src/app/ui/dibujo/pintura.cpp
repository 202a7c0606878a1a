/*
 * Computes pictures pixel by pixel on the CPU, using QPainter only for arcs and text. The shapes
 * rest on one signed distance to a rounded rectangle, turned into coverage for fills and photos
 * and into a soft falloff for glows. Gradient colours are mixed unpremultiplied, then multiplied
 * by coverage as they are written. Images start transparent with a border, and the loops write
 * inside it, so inner coordinates begin at zero. Empty sizes give a null image.
 */
#include "pintura.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bl::pintura {

namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba aRgba(const QColor &c)
{
    const QColor s = c.toRgb();
    return {float(s.redF()), float(s.greenF()), float(s.blueF()), float(s.alphaF())};
}

Rgba mezclar(const Rgba &a, const Rgba &b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

quint8 canal(float v)
{
    return quint8(std::clamp(int(std::lround(v * 255.0f)), 0, 255));
}

// The gradient's colour at p, premultiplied and scaled by `k`.
QRgb premultiplicado(const Rgba &c, float k)
{
    // Coverage multiplies alpha first and the colour follows it: white at alpha 0.5 with half
    // coverage gives 0.25, stored as 64 in all four channels.
    const float a = c.a * k;
    return qRgba(canal(c.r * a), canal(c.g * a), canal(c.b * a), canal(a));
}

// The stops of a gradient, read once per picture.
struct Paradas {
    Rgba c0, c1, c2;
    // Without a middle stop this stays 1 and c2 equals the end colour, so the first branch of the
    // mix spans the whole gradient.
    float medio = 1;
    // The squared length is computed from dx and dy, so it must stay declared after them. Its
    // floor of 1 avoids a division by zero: a null direction gives the start colour everywhere.
    float dx = 0, dy = 0, largo2 = 1;

    explicit Paradas(const Degradado &d)
        : c0(aRgba(d.inicio)), c1(aRgba(d.fin)), c2(d.posicionMedio >= 0 ? aRgba(d.medio) : aRgba(d.fin)),
          medio(d.posicionMedio >= 0 ? float(std::min(d.posicionMedio, 1.0)) : 1.0f),
          dx(float(d.direccion.x())), dy(float(d.direccion.y())), largo2(std::max(dx * dx + dy * dy, 1.0f))
    {
    }

    [[nodiscard]] Rgba en(float x, float y) const
    {
        // Projects the point on the direction and clamps it to the two ends. With direction (0,
        // 100), y = 25 gives 2500 / 10000 = 0.25, whatever x is.
        const float t = std::clamp((x * dx + y * dy) / largo2, 0.0f, 1.0f);
        return t < medio ? mezclar(c0, c2, t / std::max(medio, 0.0001f))
                         : mezclar(c2, c1, (t - medio) / std::max(1.0f - medio, 0.0001f));
    }
};

// Signed distance from p to a rounded rectangle centred at c with half size h.
float distancia(float px, float py, float cx, float cy, float r)
{
    // The rectangle starts at the origin, so its centre is also its half size. Folding by absolute
    // value reduces four corners to one. For a 10 × 10 square with radius 2, the point (10, 5)
    // gives qx = 2 and qy = -3, hence 2 + 0 - 2 = 0: on the edge. Negative results are inside.
    const float qx = std::abs(px - cx) - (cx - r);
    const float qy = std::abs(py - cy) - (cy - r);
    const float ex = std::max(qx, 0.0f);
    const float ey = std::max(qy, 0.0f);
    return std::sqrt(ex * ex + ey * ey) + std::min(std::max(qx, qy), 0.0f) - r;
}

QImage vacia(QSize tamano)
{
    // Callers must add kBorde to both row and column when they write, or the picture shifts into
    // the border.
    QImage img(
        tamano.width() + 2 * kBorde, tamano.height() + 2 * kBorde, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Centre crop of `origen` to the aspect of `tamano`.
QRect recorte(QSize origen, QSize tamano)
{
    // Compares aspects to choose the side to trim. A 400 × 200 source for a square target is too
    // wide: it keeps 200 columns, starting at 100. Callers reject empty targets first, which keeps
    // the later division by this aspect away from zero.
    const double a = double(tamano.width()) / std::max(tamano.height(), 1);
    const double ai = double(origen.width()) / std::max(origen.height(), 1);
    if (ai > a) {
        const int w = std::max(1, int(std::lround(origen.height() * a)));
        return {(origen.width() - w) / 2, 0, w, origen.height()};
    }
    const int h = std::max(1, int(std::lround(origen.width() / a)));
    return {0, (origen.height() - h) / 2, origen.width(), h};
}

} // namespace

QString Degradado::clave() const
{
    // Every field that affects the colour is in the key, alpha included, so a new field of that
    // kind must be added here too.
    return inicio.name(QColor::HexArgb) + u',' + medio.name(QColor::HexArgb) + u','
        + fin.name(QColor::HexArgb) + u',' + QString::number(posicionMedio) + u','
        + QString::number(direccion.x()) + u',' + QString::number(direccion.y());
}

float cobertura(QPointF p, QSizeF tamano, const Radios &radios)
{
    const float cx = float(tamano.width()) * 0.5f;
    const float cy = float(tamano.height()) * 0.5f;
    const float x = float(p.x());
    const float y = float(p.y());
    // The quadrant that holds the point picks the corner's radius, and the cap at half the shorter
    // side keeps the corner arcs from overlapping.
    float r = x < cx ? (y < cy ? radios.x() : radios.w()) : (y < cy ? radios.y() : radios.z());
    r = std::max(0.0f, std::min(r, std::min(cx, cy)));
    // The half-pixel offset centres the soft edge on the outline: a pixel centre on it counts 0.5,
    // one half a pixel inside counts 1, and one half a pixel outside counts 0.
    return std::clamp(0.5f - distancia(x, y, cx, cy, r), 0.0f, 1.0f);
}

QRgb colorEn(const Degradado &degradado, QPointF p)
{
    // Reads the stops anew for a single point; the loops over whole pictures build them once
    // instead.
    return premultiplicado(Paradas(degradado).en(float(p.x()), float(p.y())), 1.0f);
}

QImage rellenoRedondeado(QSize tamano, const Radios &radios, const Degradado &degradado)
{
    if (tamano.isEmpty())
        return {};
    QImage img = vacia(tamano);
    const Paradas paradas(degradado);
    const QSizeF t(tamano);
    for (int y = 0; y < tamano.height(); ++y) {
        auto *fila = reinterpret_cast<QRgb *>(img.scanLine(y + kBorde)) + kBorde;
        const float py = float(y) + 0.5f;
        for (int x = 0; x < tamano.width(); ++x) {
            // Coverage and gradient are both sampled at the pixel's centre, hence the half.
            const float px = float(x) + 0.5f;
            const float k = cobertura({px, py}, t, radios);
            if (k > 0)
                fila[x] = premultiplicado(paradas.en(px, py), k);
        }
    }
    return img;
}

QImage leerRecortada(const QByteArray &datos, QSize tamano)
{
    if (tamano.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(datos);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader lector(&buffer);
    const QSize origen = lector.size();
    // When the format tells its size before decoding, the reader crops and then scales by itself.
    // The crop is in source pixels, so it must come from the original size.
    if (origen.isValid() && !origen.isEmpty()) {
        lector.setClipRect(recorte(origen, tamano));
        lector.setScaledSize(tamano);
    }
    QImage leida = lector.read();
    if (leida.isNull())
        return {};
    // Reached when the size was not known beforehand or the reader gave another one; the same crop
    // and scaling are then done on the decoded image.
    if (leida.size() != tamano)
        leida = leida.copy(recorte(leida.size(), tamano))
                    .scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return leida.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage fotoRedondeada(const QImage &foto, QSize tamano, const Radios &radios)
{
    if (foto.isNull() || tamano.isEmpty())
        return {};
    QImage ajustada = foto;
    if (ajustada.size() != tamano)
        ajustada = ajustada.copy(recorte(ajustada.size(), tamano))
                       .scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The loop reads rows as 32-bit premultiplied pixels, so the format must be settled before it.
    ajustada = ajustada.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage img = vacia(tamano);
    const QSizeF t(tamano);
    for (int y = 0; y < tamano.height(); ++y) {
        const auto *origen = reinterpret_cast<const QRgb *>(ajustada.constScanLine(y));
        auto *fila = reinterpret_cast<QRgb *>(img.scanLine(y + kBorde)) + kBorde;
        const float py = float(y) + 0.5f;
        for (int x = 0; x < tamano.width(); ++x) {
            const float k = cobertura({float(x) + 0.5f, py}, t, radios);
            if (k >= 1.0f) {
                fila[x] = origen[x];
            } else if (k > 0) {
                const QRgb c = origen[x];
                // Premultiplied pixels need all four channels scaled alike: at coverage 0.5, a red
                // of 200 with alpha 255 becomes 100 with alpha 128.
                auto por = [k](int v) { return std::clamp(int(std::lround(float(v) * k)), 0, 255); };
                fila[x] = qRgba(por(qRed(c)), por(qGreen(c)), por(qBlue(c)), por(qAlpha(c)));
            }
        }
    }
    return img;
}

QImage arco(int lado, double grosor, double barrido, const QColor &color)
{
    if (lado <= 0 || grosor <= 0)
        return {};
    QImage img = vacia({lado, lado});
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kBorde, kBorde);
    QPen pluma(color, grosor, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pluma);
    // The stroke is centred on this radius: side 40 and width 4 give 16, so the outer edge reaches
    // 18 of the available 20.
    const double r = lado / 2.0 - grosor;
    const QPointF centro(lado / 2.0, lado / 2.0);
    // QPainter turns counter-clockwise for positive angles, in 1/16 degree.
    p.drawArc(QRectF(centro.x() - r, centro.y() - r, 2 * r, 2 * r), 0, -int(std::lround(barrido * 16)));
    return img;
}

int alcanceResplandor(double ancho)
{
    return int(std::ceil(std::max(ancho, 0.0))) + 1;
}

QImage resplandor(QSize tamano, double radio, double ancho, const QColor &color)
{
    if (tamano.isEmpty())
        return {};
    const int alcance = alcanceResplandor(ancho);
    const QSize total(tamano.width() + 2 * alcance, tamano.height() + 2 * alcance);
    QImage img = vacia(total);
    const Rgba c = aRgba(color);
    const float cx = float(tamano.width()) * 0.5f;
    const float cy = float(tamano.height()) * 0.5f;
    const float r = std::max(0.0f, std::min(float(radio), std::min(cx, cy)));
    // The floor keeps the division below valid when the width is zero, leaving an almost hard
    // edge.
    const float a = std::max(float(ancho), 0.0001f);
    for (int y = 0; y < total.height(); ++y) {
        auto *fila = reinterpret_cast<QRgb *>(img.scanLine(y + kBorde)) + kBorde;
        // Coordinates are relative to the rectangle, not the image, so the margin gives negative
        // values.
        const float py = float(y - alcance) + 0.5f;
        for (int x = 0; x < total.width(); ++x) {
            const float px = float(x - alcance) + 0.5f;
            // Adding one moves the half-strength point one pixel inside the edge. With width 4 the
            // glow is full from 5 pixels inside and gone 3 pixels outside.
            const float d = distancia(px, py, cx, cy, r) + 1.0f;
            // 1 - smoothstep(-a, a, d)
            const float t = std::clamp((d + a) / (2 * a), 0.0f, 1.0f);
            const float k = 1.0f - t * t * (3.0f - 2.0f * t);
            if (k > 0)
                fila[x] = premultiplicado(c, k);
        }
    }
    return img;
}

QSizeF tamanoTexto(const QString &texto, const QFont &fuente)
{
    const QFontMetricsF m(fuente);
    // Rounding up keeps the box in whole item pixels; an empty text has zero width, which makes
    // textoDegradado return null.
    return {std::ceil(m.horizontalAdvance(texto)), std::ceil(m.height())};
}

QImage textoDegradado(const QString &texto, const QFont &fuente, double escala, const Degradado &degradado)
{
    const QSizeF caja = tamanoTexto(texto, fuente);
    const QSize tamano(int(std::ceil(caja.width() * escala)), int(std::ceil(caja.height() * escala)));
    if (tamano.isEmpty())
        return {};
    QImage img = vacia(tamano);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(kBorde, kBorde);
        p.scale(escala, escala);
        p.setFont(fuente);
        // Opaque white leaves the glyph's coverage in the alpha channel; the colour itself is
        // replaced below.
        p.setPen(Qt::white);
        // The text is placed by its baseline, so the ascent brings its top to the top of the box.
        p.drawText(QPointF(0, QFontMetricsF(fuente).ascent()), texto);
    }
    // The text's coverage becomes the gradient's alpha.
    const Paradas paradas(degradado);
    for (int y = 0; y < tamano.height(); ++y) {
        auto *fila = reinterpret_cast<QRgb *>(img.scanLine(y + kBorde)) + kBorde;
        const float py = float(y) + 0.5f;
        for (int x = 0; x < tamano.width(); ++x) {
            // The painter's scope has closed by now, so its drawing is finished before the pixels
            // are read and overwritten.
            const int alfa = qAlpha(fila[x]);
            fila[x] = alfa == 0 ? 0 : premultiplicado(paradas.en(float(x) + 0.5f, py), float(alfa) / 255.0f);
        }
    }
    return img;
}

} // namespace bl::pintura
