/*
 * Derives one opaque colour from a picture by chaining three stateless steps, each of which can
 * also be called alone. The opaque pixels of a reduced copy are quantized twice: Wu boxes supply
 * the starting centres, then weighted k-means refines them and counts the pixels behind each
 * colour. The best-scored colour is the seed, the seed's hue gives a light primary, and that
 * primary is darkened and its saturation bounded for the final tone.
 */
#include "color_dinamico.h"

#include "cuantizador_wu.h"
#include "kmedias.h"
#include "puntuacion_color.h"

#include <algorithm>
#include <cmath>

namespace bl::color {

namespace {

constexpr int kLadoMaximo = 112;
constexpr int kColoresMaximos = 128;
constexpr double kCromaPrimaria = 36.0;
constexpr double kTonoPrimarioOscuro = 80.0;

// Reducing first bounds the quantizers' work to 112 x 112 pixels: 448x224 is scaled by 0.25 to
// 112x56. The floor of 1 keeps very thin pictures from losing a side, as 2000x4 would otherwise
// get height 0.
std::vector<Argb> pixelesOpacos(const QImage &original)
{
    QImage imagen = original;
    if (imagen.width() > kLadoMaximo || imagen.height() > kLadoMaximo) {
        const double escala = double(kLadoMaximo) / std::max(imagen.width(), imagen.height());
        const int w = std::max(1, int(imagen.width() * escala));
        const int h = std::max(1, int(imagen.height() * escala));
        imagen = imagen.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    // Rows are read below as QRgb, which needs this 32-bit layout with unpremultiplied alpha.
    imagen = imagen.convertToFormat(QImage::Format_ARGB32);
    std::vector<Argb> pixeles;
    pixeles.reserve(std::size_t(imagen.width()) * std::size_t(imagen.height()));
    for (int y = 0; y < imagen.height(); ++y) {
        const auto *linea = reinterpret_cast<const QRgb *>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            if (qAlpha(linea[x]) == 255)
                pixeles.push_back(linea[x]);
        }
    }
    return pixeles;
}

} // namespace

Argb semillaDeImagen(const QImage &imagen)
{
    const std::vector<Argb> pixeles = pixelesOpacos(imagen);
    const std::vector<Argb> cajas = cuantizarWu(pixeles, kColoresMaximos);
    const std::map<Argb, int> poblacion = kMediasPonderadas(pixeles, cajas, kColoresMaximos);
    // front() needs at least one scored colour, also for the empty population that a picture with
    // no opaque pixels produces.
    return puntuarColores(poblacion, 1).front();
}

Argb primarioOscuro(Argb semilla)
{
    return argbDeHct(hctDe(semilla).hue, kCromaPrimaria, kTonoPrimarioOscuro);
}

QColor tonoDePortada(Argb primario)
{
    const double r = rojo(primario) / 255.0, g = verde(primario) / 255.0, b = azul(primario) / 255.0;
    const double mayor = std::max({r, g, b}), menor = std::min({r, g, b});
    const double d = mayor - menor;
    const double l = (mayor + menor) / 2.0;
    const double s = d == 0.0 ? 0.0 : d / (1.0 - std::abs(2.0 * l - 1.0));
    double h = 0.0;
    if (d != 0.0) {
        if (mayor == r)
            h = 60.0 * std::fmod((g - b) / d, 6.0);
        else if (mayor == g)
            h = 60.0 * ((b - r) / d + 2.0);
        else
            h = 60.0 * ((r - g) / d + 4.0);
        // fmod keeps the sign of its dividend, so hues between magenta and red arrive negative:
        // -30 becomes 330.
        if (h < 0)
            h += 360.0;
    }

    // The clamp acts after the scaling: saturation 0.5 gives 0.45, 0.1 rises to 0.25 and 1.0 drops
    // to 0.75. A grey has hue 0 here, so it gets a faint red tint, (121, 73, 73).
    const double s2 = std::clamp(0.9 * s, 0.25, 0.75);
    const double l2 = 0.38;
    const double c = (1.0 - std::abs(2.0 * l2 - 1.0)) * s2;
    const double x = c * (1.0 - std::abs(std::fmod(h / 60.0, 2.0) - 1.0));
    const double m = l2 - c / 2.0;
    double r1 = 0, g1 = 0, b1 = 0;
    if (h < 60)
        r1 = c, g1 = x;
    else if (h < 120)
        r1 = x, g1 = c;
    else if (h < 180)
        g1 = c, b1 = x;
    else if (h < 240)
        g1 = x, b1 = c;
    else if (h < 300)
        r1 = x, b1 = c;
    else
        r1 = c, b1 = x;
    const auto canal = [m](double v) { return std::clamp(int(std::floor((v + m) * 255.0 + 0.5)), 0, 255); };
    return QColor(canal(r1), canal(g1), canal(b1));
}

std::optional<QColor> derivarColorDePortada(const QImage &imagen)
{
    if (imagen.isNull())
        return std::nullopt;
    return tonoDePortada(primarioOscuro(semillaDeImagen(imagen)));
}

} // namespace bl::color
