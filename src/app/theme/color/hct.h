#pragma once

#include <cstdint>

// Colour science behind dynamic colour: sRGB, CIE L*a*b*, CAM16 under the
// standard viewing conditions, and HCT (CAM16 hue and chroma with L* tone).
namespace bl::color {

using Argb = std::uint32_t;

struct Lab {
    double l = 0, a = 0, b = 0;
    // Squared Euclidean distance, the metric the quantizers compare.
    [[nodiscard]] double distancia2(const Lab &o) const
    {
        const double dl = l - o.l, da = a - o.a, db = b - o.b;
        return dl * dl + da * da + db * db;
    }
};

struct Hct {
    double hue = 0, chroma = 0, tone = 0;
};

[[nodiscard]] constexpr int rojo(Argb c)
{
    return int((c >> 16) & 0xff);
}
[[nodiscard]] constexpr int verde(Argb c)
{
    return int((c >> 8) & 0xff);
}
[[nodiscard]] constexpr int azul(Argb c)
{
    return int(c & 0xff);
}
[[nodiscard]] constexpr int alfa(Argb c)
{
    return int(c >> 24);
}
[[nodiscard]] constexpr Argb argbDe(int r, int g, int b)
{
    return 0xff000000u | (Argb(r & 0xff) << 16) | (Argb(g & 0xff) << 8) | Argb(b & 0xff);
}

// sRGB channel (0..255) to linear light (0..100), and back with rounding.
[[nodiscard]] double linealizar(int canal);
[[nodiscard]] int delinealizar(double lineal);

[[nodiscard]] double yDesdeLstar(double lstar);
[[nodiscard]] double lstarDesdeY(double y);
[[nodiscard]] double lstarDe(Argb c);

[[nodiscard]] Lab labDe(Argb c);
[[nodiscard]] Argb argbDeLab(const Lab &lab);

// CAM16 hue and chroma of a colour, with its L* as tone.
[[nodiscard]] Hct hctDe(Argb c);

// The sRGB colour closest to the given hue, chroma and tone: the tone is
// kept exactly; when the chroma is out of gamut the most chromatic colour
// of that hue and tone is returned.
[[nodiscard]] Argb argbDeHct(double hue, double chroma, double tone);

[[nodiscard]] double normalizarGrados(double grados);
[[nodiscard]] int normalizarGrados(int grados);
[[nodiscard]] double diferenciaGrados(double a, double b);

} // namespace bl::color
