#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector4D>

// The program's pictures as plain images, made once in C++ so that every
// scene graph (hardware, software GL, Qt's software renderer) draws them as
// one textured quad. Sizes are in device pixels. Every image has a
// transparent border of `kBorde` pixels, so that a picture that is rotated
// or scaled keeps soft edges under bilinear filtering.
namespace bl::pintura {

inline constexpr int kBorde = 1;

// A linear gradient from the top-left corner along `direccion` (in device
// pixels: where the end colour is reached), with an optional middle stop at
// `posicionMedio` (none when negative). Colours mix unpremultiplied, as
// QML's gradients do.
struct Degradado {
    QColor inicio = Qt::transparent;
    QColor medio = Qt::transparent;
    QColor fin = Qt::transparent;
    double posicionMedio = -1;
    QPointF direccion;
    [[nodiscard]] QString clave() const;
};

// Corner radii in device pixels: top-left, top-right, bottom-right, bottom-left.
using Radios = QVector4D;

// How much of the pixel whose centre is `p` lies inside a rounded rectangle
// of `tamano` with those radii (one pixel of antialiasing, 0 … 1).
[[nodiscard]] float cobertura(QPointF p, QSizeF tamano, const Radios &radios);

// The gradient clipped to rounded corners, `tamano` plus the border.
[[nodiscard]] QImage rellenoRedondeado(QSize tamano, const Radios &radios, const Degradado &degradado);

// Decodes a picture cropped at its centre to the aspect of `tamano` and
// scaled to it (large pictures are decoded straight at that size); null
// when the bytes are not a picture.
[[nodiscard]] QImage leerRecortada(const QByteArray &datos, QSize tamano);

// A picture (already `tamano`, else cropped and scaled to it) clipped to
// rounded corners, with the border.
[[nodiscard]] QImage fotoRedondeada(const QImage &foto, QSize tamano, const Radios &radios);

// A soft glow around a rounded rectangle of `tamano` with corner `radio`:
// full colour inside, fading across the edge over 2 × `ancho` (half
// strength one pixel inside it). The image reaches `ceil(ancho) + 1`
// pixels past each side, plus the border; `alcance` says how far.
[[nodiscard]] QImage resplandor(QSize tamano, double radio, double ancho, const QColor &color);
[[nodiscard]] int alcanceResplandor(double ancho);

// Text painted in the gradient (its direction in device pixels across the
// text's box), on one line with the font's letter spacing, `escala` device
// pixels per item pixel; the image is the text's box plus the border.
[[nodiscard]] QImage textoDegradado(
    const QString &texto, const QFont &fuente, double escala, const Degradado &degradado);
// The box of that text in item pixels: its advance (spacing included) and
// the font's line height.
[[nodiscard]] QSizeF tamanoTexto(const QString &texto, const QFont &fuente);

// A stroked arc in a `lado` square with the border: centred, `grosor`
// wide with round ends, its outer edge `grosor` / 2 inside the square's
// edge less `grosor` (the progress mark's proportions), starting at three
// o'clock and turning `barrido` degrees clockwise.
[[nodiscard]] QImage arco(int lado, double grosor, double barrido, const QColor &color);

// The gradient's premultiplied colour at `p`.
[[nodiscard]] QRgb colorEn(const Degradado &degradado, QPointF p);

} // namespace bl::pintura
