/*
 * Converts colours between 8-bit sRGB, L*a*b* and a space made of CAM16 hue and chroma with L* as
 * tone. Forward conversions go through linear light and XYZ. The way back from hue, chroma and
 * tone has no direct formula here, so it searches for the CAM16 lightness that gives the wanted
 * luminance and, if the result does not fit sRGB, for the largest chroma that does. Linear
 * channels and Y run from 0 to 100 throughout, and the viewing conditions are computed once and
 * shared by both directions.
 */
#include "hct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bl::color {

namespace {

constexpr double kPi = std::numbers::pi;
// The cube root and the straight line of L* meet at this ratio, where L* is 8; kKappa is the slope
// that makes them join.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;
constexpr std::array<double, 3> kBlancoD65 = {95.047, 100.0, 108.883};

using Matriz = std::array<std::array<double, 3>, 3>;
using Vec = std::array<double, 3>;

// The middle row is the luminance and adds up to 1, so white with 100 per channel has Y = 100.
constexpr Matriz kSrgbAXyz = {{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};
constexpr Matriz kXyzASrgb = {{
    {3.2413774792388685, -1.5376652402851851, -0.49885366846268053},
    {-0.9691452513005321, 1.8758853451067872, 0.04156585616912061},
    {0.05562093689691305, -0.20395524564742123, 1.0571799111220335},
}};
// CAM16's cone space, and its inverse.
constexpr Matriz kXyzACam16 = {{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};
Vec por(const Matriz &m, const Vec &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
        m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2], m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Inverse by cofactors. The cyclic indices already carry the alternating signs, and swapping i and
// j transposes the result. The determinant must not be 0.
Matriz inversa(const Matriz &m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matriz r {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            r[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det;
        }
    }
    return r;
}

const Matriz &cam16AXyz()
{
    static const Matriz m = inversa(kXyzACam16);
    return m;
}

double signo(double x)
{
    return x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0);
}

double labF(double t)
{
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

double labInvF(double ft)
{
    // Tests the cube and not `ft`, so the switch falls at the same point as in labF().
    const double ft3 = ft * ft * ft;
    return ft3 > kEpsilon ? ft3 : (116.0 * ft - 16.0) / kKappa;
}

// The standard viewing conditions: D65 white, adapting luminance of a
// mid-grey at 200 lux, an L* 50 background, average surround.
struct Vision {
    double n, aw, nbb, ncb, c, nc, fl, flRaiz, z;
    Vec rgbD;

    static const Vision &estandar()
    {
        static const Vision v = [] {
            Vision r {};
            const double la = 200.0 / kPi * yDesdeLstar(50.0) / 100.0;
            const double fondoY = yDesdeLstar(50.0);
            const double envolvente = 2.0;
            const Vec rgbW = por(kXyzACam16, {kBlancoD65[0], kBlancoD65[1], kBlancoD65[2]});
            // With a surround of 2.0, f is 1.0 and c comes out as 0.69.
            const double f = 0.8 + envolvente / 10.0;
            r.c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * ((f - 0.9) * 10.0)
                           : 0.525 + (0.59 - 0.525) * ((f - 0.8) * 10.0);
            double d = f * (1.0 - (1.0 / 3.6) * std::exp((-la - 42.0) / 92.0));
            d = std::clamp(d, 0.0, 1.0);
            r.nc = f;
            // Partial adaptation to the white: d = 1 would bring each cone of the white to exactly
            // 100, and d = 0 would leave it as it is.
            for (int i = 0; i < 3; ++i)
                r.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;
            const double k = 1.0 / (5.0 * la + 1.0);
            const double k4 = k * k * k * k;
            const double k4f = 1.0 - k4;
            r.fl = k4 * la + 0.1 * k4f * k4f * std::cbrt(5.0 * la);
            r.flRaiz = std::pow(r.fl, 0.25);
            r.n = fondoY / kBlancoD65[1];
            r.z = 1.48 + std::sqrt(r.n);
            r.nbb = 0.725 / std::pow(r.n, 0.2);
            r.ncb = r.nbb;
            Vec a {};
            // The white goes through the same compression as the colours in cam16DeXyz(), so its
            // ratio to `aw` is 1 and its J is 100.
            for (int i = 0; i < 3; ++i) {
                const double fct = std::pow(r.fl * r.rgbD[i] * rgbW[i] / 100.0, 0.42);
                a[i] = 400.0 * fct / (fct + 27.13);
            }
            r.aw = (2.0 * a[0] + a[1] + 0.05 * a[2]) * r.nbb;
            return r;
        }();
        return v;
    }
};

struct Cam16 {
    double hue, chroma, j;
};

Cam16 cam16DeXyz(const Vec &xyz)
{
    const Vision &v = Vision::estandar();
    const Vec conos = por(kXyzACam16, xyz);
    Vec a {};
    for (int i = 0; i < 3; ++i) {
        const double d = v.rgbD[i] * conos[i];
        // A fractional power of a negative number is NaN, so the magnitude is compressed and the
        // sign put back afterwards. The result stays below 400 in magnitude, the limit that
        // linealDeCam16() inverts against.
        const double af = std::pow(v.fl * std::abs(d) / 100.0, 0.42);
        a[i] = signo(d) * 400.0 * af / (af + 27.13);
    }
    const double ca = (11.0 * a[0] - 12.0 * a[1] + a[2]) / 11.0;
    const double cb = (a[0] + a[1] - 2.0 * a[2]) / 9.0;
    const double u = (20.0 * a[0] + 20.0 * a[1] + 21.0 * a[2]) / 20.0;
    const double p2 = (40.0 * a[0] + 20.0 * a[1] + a[2]) / 20.0;
    const double hue = normalizarGrados(std::atan2(cb, ca) * 180.0 / kPi);
    const double ac = p2 * v.nbb;
    const double j = 100.0 * std::pow(ac / v.aw, v.c * v.z);
    // A full turn does not alter the cosine, which is why linealDeCam16() can use the hue without
    // this step.
    const double huePrima = hue < 20.14 ? hue + 360.0 : hue;
    const double eHue = 0.25 * (std::cos(huePrima * kPi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * v.nc * v.ncb;
    const double t = p1 * std::hypot(ca, cb) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, v.n), 0.73);
    const double chroma = alpha * std::sqrt(j / 100.0);
    return {hue, chroma, j};
}

// CAM16 (J, C, h) back to linear sRGB (0..100 per channel, unclamped).
Vec linealDeCam16(double j, double chroma, double hue)
{
    const Vision &v = Vision::estandar();
    // Undoes cam16DeXyz() step by step from here on. Black and greys take 0 directly, which also
    // avoids dividing by zero when J is 0.
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, v.n), 0.73), 1.0 / 0.9);
    const double hr = hue * kPi / 180.0;
    const double eHue = 0.25 * (std::cos(hr + 2.0) + 3.8);
    const double ac = v.aw * std::pow(j / 100.0, 1.0 / v.c / v.z);
    const double p1 = eHue * (50000.0 / 13.0) * v.nc * v.ncb;
    const double p2 = ac / v.nbb;
    const double hs = std::sin(hr), hc = std::cos(hr);
    // Solves the forward formula of `t` for the length of the (ca, cb) vector, given that its
    // direction is the hue. With t = 0 both components vanish.
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hc + 108.0 * t * hs);
    const double ca = gamma * hc, cb = gamma * hs;
    const Vec a = {(460.0 * p2 + 451.0 * ca + 288.0 * cb) / 1403.0,
        (460.0 * p2 - 891.0 * ca - 261.0 * cb) / 1403.0, (460.0 * p2 - 220.0 * ca - 6300.0 * cb) / 1403.0};
    Vec conos {};
    for (int i = 0; i < 3; ++i) {
        // A response beyond 400 makes the quotient negative; max() turns it into 0 so that the
        // power does not give NaN.
        const double base = std::max(0.0, 27.13 * std::abs(a[i]) / (400.0 - std::abs(a[i])));
        conos[i] = signo(a[i]) * (100.0 / v.fl) * std::pow(base, 1.0 / 0.42) / v.rgbD[i];
    }
    return por(kXyzASrgb, por(cam16AXyz(), conos));
}

Vec xyzDe(Argb c)
{
    return por(kSrgbAXyz, {linealizar(rojo(c)), linealizar(verde(c)), linealizar(azul(c))});
}

// Channels outside 0..100 are cut one by one in delinealizar(), which can shift the hue, so
// argbDeHct() looks for an in-gamut colour first.
Argb argbDeLineal(const Vec &lineal)
{
    return argbDe(delinealizar(lineal[0]), delinealizar(lineal[1]), delinealizar(lineal[2]));
}

double luminancia(const Vec &lineal)
{
    return kSrgbAXyz[1][0] * lineal[0] + kSrgbAXyz[1][1] * lineal[1] + kSrgbAXyz[1][2] * lineal[2];
}

// For a hue and chroma, the J whose colour has luminance y (bisection: Y
// grows with J). Returns the linear sRGB found.
Vec resolverJ(double hue, double chroma, double y)
{
    // The upper end grows 100, 150, 225 and so on until it is bright enough or reaches 1000; then
    // 60 halvings close in on J.
    double bajo = 0.0, alto = 100.0;
    // J can exceed 100 for very bright chromatic colours near white.
    while (luminancia(linealDeCam16(alto, chroma, hue)) < y && alto < 1000.0)
        alto *= 1.5;
    Vec lineal {};
    for (int i = 0; i < 60; ++i) {
        const double medio = (bajo + alto) / 2.0;
        lineal = linealDeCam16(medio, chroma, hue);
        if (luminancia(lineal) < y)
            bajo = medio;
        else
            alto = medio;
    }
    return linealDeCam16((bajo + alto) / 2.0, chroma, hue);
}

bool enGama(const Vec &lineal)
{
    // The search ends with tiny rounding errors, and without a margin colours on the edge of the
    // gamut would be rejected.
    constexpr double margen = 1e-9;
    return std::ranges::all_of(lineal, [](double x) { return x >= -margen && x <= 100.0 + margen; });
}

} // namespace

double linealizar(int canal)
{
    const double n = canal / 255.0;
    return (n <= 0.040449936 ? n / 12.92 : std::pow((n + 0.055) / 1.055, 2.4)) * 100.0;
}

int delinealizar(double lineal)
{
    // Negative input falls in the linear branch, so pow() never sees it, and the clamp then makes
    // it 0.
    const double n = lineal / 100.0;
    const double d = n <= 0.0031308 ? n * 12.92 : 1.055 * std::pow(n, 1.0 / 2.4) - 0.055;
    return std::clamp(int(std::round(d * 255.0)), 0, 255);
}

// L* 50 gives Y of about 18.42, and L* 0 gives 0 through the straight part of the curve.
double yDesdeLstar(double lstar)
{
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}

double lstarDesdeY(double y)
{
    return labF(y / 100.0) * 116.0 - 16.0;
}

double lstarDe(Argb c)
{
    return lstarDesdeY(xyzDe(c)[1]);
}

Lab labDe(Argb c)
{
    const Vec xyz = xyzDe(c);
    const double fx = labF(xyz[0] / kBlancoD65[0]);
    const double fy = labF(xyz[1] / kBlancoD65[1]);
    const double fz = labF(xyz[2] / kBlancoD65[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Argb argbDeLab(const Lab &lab)
{
    const double fy = (lab.l + 16.0) / 116.0;
    const double fx = lab.a / 500.0 + fy;
    const double fz = fy - lab.b / 200.0;
    const Vec xyz = {labInvF(fx) * kBlancoD65[0], labInvF(fy) * kBlancoD65[1], labInvF(fz) * kBlancoD65[2]};
    return argbDeLineal(por(kXyzASrgb, xyz));
}

Hct hctDe(Argb c)
{
    const Vec xyz = xyzDe(c);
    const Cam16 cam = cam16DeXyz(xyz);
    // The tone comes from Y and not from CAM16's J, so it matches lstarDe() for the same colour.
    return {cam.hue, cam.chroma, lstarDesdeY(xyz[1])};
}

Argb argbDeHct(double hue, double chroma, double tone)
{
    hue = normalizarGrados(hue);
    // Without chroma the hue is irrelevant, and at the ends of the tone range only black or white
    // fits, so the search is skipped. Tone 50 gives the grey 119.
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999) {
        const int gris = delinealizar(yDesdeLstar(tone));
        return argbDe(gris, gris, gris);
    }
    const double y = yDesdeLstar(tone);
    Vec lineal = resolverJ(hue, chroma, y);
    if (!enGama(lineal)) {
        // The most chromatic in-gamut colour of this hue at this luminance.
        double bajo = 0.0, alto = chroma;
        // The grey of this luminance is the fallback until a chromatic candidate fits, and
        // `lineal` then holds the last one that did. Each of the 50 steps runs a whole
        // resolverJ(), so an out-of-gamut request costs thousands of conversions.
        lineal = resolverJ(hue, 0.0, y);
        for (int i = 0; i < 50; ++i) {
            const double medio = (bajo + alto) / 2.0;
            const Vec prueba = resolverJ(hue, medio, y);
            if (enGama(prueba)) {
                bajo = medio;
                lineal = prueba;
            } else {
                alto = medio;
            }
        }
    }
    return argbDeLineal(lineal);
}

double normalizarGrados(double grados)
{
    // fmod keeps the sign, so -30 stays -30 and needs the extra turn to become 330; 360 becomes 0.
    grados = std::fmod(grados, 360.0);
    return grados < 0 ? grados + 360.0 : grados;
}

int normalizarGrados(int grados)
{
    grados %= 360;
    return grados < 0 ? grados + 360 : grados;
}

double diferenciaGrados(double a, double b)
{
    // Shortest way round the circle: 350 and 10 give 180 - |340 - 180| = 20. Both angles must
    // already lie within 0..360.
    return 180.0 - std::abs(std::abs(a - b) - 180.0);
}

} // namespace bl::color
