/*
 * Reduces a list of pixels to a few mean colours by cutting the RGB cube into boxes. The pixels
 * are first counted into a coarse histogram, whose tables are then turned into running sums, so
 * that the total of a box costs eight lookups whatever its size. From there the box with the
 * largest spread is cut in two repeatedly, each time at the plane that leaves the least spread.
 * The tables do not change after construction; only the list of boxes does.
 */
#include "cuantizador_wu.h"

#include <array>
#include <cstdint>

namespace bl::color {

namespace {

constexpr int kBits = 5;
// Index 0 on each axis stays empty, so a box that starts at the edge of the cube can read its
// lower corner without a special case.
constexpr int kLados = 33; // 32 levels plus the zero row of the cumulative tables
constexpr int kTotal = kLados * kLados * kLados;

enum class Eje { Rojo, Verde, Azul };

// Lower bounds are exclusive and upper ones inclusive: r0 = 0, r1 = 32 covers cells 1 to 32. Two
// boxes that share a bound therefore share no cell. `vol` counts histogram cells, not pixels.
struct Caja {
    int r0 = 0, r1 = 0, g0 = 0, g1 = 0, b0 = 0, b1 = 0, vol = 0;
};

constexpr int indice(int r, int g, int b)
{
    return r * kLados * kLados + g * kLados + b;
}

// The constructor must finish with acumular(), because every box query reads the tables as running
// sums and not as a histogram.
class Wu {
public:
    explicit Wu(const std::vector<Argb> &pixeles)
        : _pesos(kTotal, 0), _mr(kTotal, 0), _mg(kTotal, 0), _mb(kTotal, 0), _m2(kTotal, 0.0)
    {
        for (Argb p : pixeles) {
            const int r = rojo(p), g = verde(p), b = azul(p);
            // Dropping three bits and adding one maps channel 0 to cell 1 and 255 to cell 32. The
            // sums below still use the full 8-bit values, so the means lose no precision to the
            // coarse cells.
            const int i = indice((r >> (8 - kBits)) + 1, (g >> (8 - kBits)) + 1, (b >> (8 - kBits)) + 1);
            _pesos[i] += 1;
            _mr[i] += r;
            _mg[i] += g;
            _mb[i] += b;
            _m2[i] += double(r * r + g * g + b * b);
        }
        acumular();
    }

    std::vector<Argb> colores(int maximo)
    {
        // One box must exist for the whole cube even when `maximo` is smaller than 1.
        std::vector<Caja> cajas(std::size_t(std::max(maximo, 1)));
        std::vector<double> varianza(cajas.size(), 0.0);
        cajas[0] = {0, kLados - 1, 0, kLados - 1, 0, kLados - 1, 0};
        int cuantas = maximo;
        int siguiente = 0;
        for (int i = 1; i < maximo; ++i) {
            // A successful cut keeps the lower half in `siguiente` and writes the upper half to
            // slot i, so both need a new variance. A single cell cannot be cut, and its variance
            // of 0 keeps it from being chosen.
            if (cortar(cajas[std::size_t(siguiente)], cajas[std::size_t(i)])) {
                varianza[std::size_t(siguiente)] =
                    cajas[std::size_t(siguiente)].vol > 1 ? varianzaDe(cajas[std::size_t(siguiente)]) : 0.0;
                varianza[std::size_t(i)] =
                    cajas[std::size_t(i)].vol > 1 ? varianzaDe(cajas[std::size_t(i)]) : 0.0;
            } else {
                // A failed cut left both boxes untouched. Zero variance stops this box from being
                // tried again, and stepping i back lets the next cut reuse the free slot.
                varianza[std::size_t(siguiente)] = 0.0;
                --i;
            }
            siguiente = 0;
            double mayor = varianza[0];
            for (int k = 1; k <= i; ++k) {
                if (varianza[std::size_t(k)] > mayor) {
                    mayor = varianza[std::size_t(k)];
                    siguiente = k;
                }
            }
            // No box is left that can be split. Boxes 0 to i are in use, hence i + 1; the
            // remaining slots were never filled.
            if (mayor <= 0.0) {
                cuantas = i + 1;
                break;
            }
        }
        std::vector<Argb> resultado;
        for (int i = 0; i < cuantas; ++i) {
            const Caja &c = cajas[std::size_t(i)];
            const std::int64_t peso = volumen(c, _pesos);
            if (peso > 0) {
                // Integer means, truncated.
                resultado.push_back(argbDe(
                    int(volumen(c, _mr) / peso), int(volumen(c, _mg) / peso), int(volumen(c, _mb) / peso)));
            }
        }
        return resultado;
    }

private:
    // Turns each cell into the sum of the cells whose three indices are no greater than its own.
    // `linea` adds along blue, `area` adds those lines over green, and the previous red plane
    // supplies the rest. Working in place is sound because a cell is read before it is overwritten
    // and plane r - 1 is already complete.
    void acumular()
    {
        for (int r = 1; r < kLados; ++r) {
            std::array<std::int64_t, kLados> area {}, areaR {}, areaG {}, areaB {};
            std::array<double, kLados> area2 {};
            for (int g = 1; g < kLados; ++g) {
                std::int64_t linea = 0, lineaR = 0, lineaG = 0, lineaB = 0;
                double linea2 = 0.0;
                for (int b = 1; b < kLados; ++b) {
                    const int i = indice(r, g, b);
                    linea += _pesos[i];
                    lineaR += _mr[i];
                    lineaG += _mg[i];
                    lineaB += _mb[i];
                    linea2 += _m2[i];
                    area[b] += linea;
                    areaR[b] += lineaR;
                    areaG[b] += lineaG;
                    areaB[b] += lineaB;
                    area2[b] += linea2;
                    const int previo = indice(r - 1, g, b);
                    _pesos[i] = _pesos[previo] + area[b];
                    _mr[i] = _mr[previo] + areaR[b];
                    _mg[i] = _mg[previo] + areaG[b];
                    _mb[i] = _mb[previo] + areaB[b];
                    _m2[i] = _m2[previo] + area2[b];
                }
            }
        }
    }

    template<typename T>
    static T volumen(const Caja &c, const std::vector<T> &m)
    {
        // Inclusion and exclusion over the eight corners: a corner is added when it uses an even
        // number of lower bounds and subtracted otherwise.
        return m[indice(c.r1, c.g1, c.b1)] - m[indice(c.r1, c.g1, c.b0)] - m[indice(c.r1, c.g0, c.b1)]
            + m[indice(c.r1, c.g0, c.b0)] - m[indice(c.r0, c.g1, c.b1)] + m[indice(c.r0, c.g1, c.b0)]
            + m[indice(c.r0, c.g0, c.b1)] - m[indice(c.r0, c.g0, c.b0)];
    }

    // The part of the box's volume that lies below its lower face on an axis.
    template<typename T>
    static T fondo(const Caja &c, Eje eje, const std::vector<T> &m)
    {
        // These are the four corners of volumen() that use the lower bound of the axis, with their
        // signs. They do not depend on the cut position, so maximizar() reads them once per axis.
        switch (eje) {
        case Eje::Rojo:
            return -m[indice(c.r0, c.g1, c.b1)] + m[indice(c.r0, c.g1, c.b0)] + m[indice(c.r0, c.g0, c.b1)]
                - m[indice(c.r0, c.g0, c.b0)];
        case Eje::Verde:
            return -m[indice(c.r1, c.g0, c.b1)] + m[indice(c.r1, c.g0, c.b0)] + m[indice(c.r0, c.g0, c.b1)]
                - m[indice(c.r0, c.g0, c.b0)];
        case Eje::Azul:
            return -m[indice(c.r1, c.g1, c.b0)] + m[indice(c.r1, c.g0, c.b0)] + m[indice(c.r0, c.g1, c.b0)]
                - m[indice(c.r0, c.g0, c.b0)];
        }
        return T {};
    }

    // The part of the box's volume up to `pos` on an axis, from its upper faces.
    template<typename T>
    static T tope(const Caja &c, Eje eje, int pos, const std::vector<T> &m)
    {
        // These are the other four corners, with the upper bound replaced by `pos`. Added to
        // fondo() they give the sum of the part of the box up to `pos`.
        switch (eje) {
        case Eje::Rojo:
            return m[indice(pos, c.g1, c.b1)] - m[indice(pos, c.g1, c.b0)] - m[indice(pos, c.g0, c.b1)]
                + m[indice(pos, c.g0, c.b0)];
        case Eje::Verde:
            return m[indice(c.r1, pos, c.b1)] - m[indice(c.r1, pos, c.b0)] - m[indice(c.r0, pos, c.b1)]
                + m[indice(c.r0, pos, c.b0)];
        case Eje::Azul:
            return m[indice(c.r1, c.g1, pos)] - m[indice(c.r1, c.g0, pos)] - m[indice(c.r0, c.g1, pos)]
                + m[indice(c.r0, c.g0, pos)];
        }
        return T {};
    }

    // Sum of squared distances to the mean, not divided by the pixel count, so populous boxes
    // weigh more. Two pixels with reds 10 and 20 and nothing else give 500 - 30 * 30 / 2 = 50. The
    // box must hold pixels, since the count is a divisor.
    double varianzaDe(const Caja &c) const
    {
        const double dr = double(volumen(c, _mr));
        const double dg = double(volumen(c, _mg));
        const double db = double(volumen(c, _mb));
        const double xx = volumen(c, _m2);
        const double hip = dr * dr + dg * dg + db * db;
        const double vol = double(volumen(c, _pesos));
        return xx - hip / vol;
    }

    struct Maximo {
        // Stays at -1 when no position leaves pixels on both sides with a positive score.
        int corte = -1;
        double valor = 0.0;
    };

    // Scores each cut by the squared sum over the count of both halves. The sum of squares in the
    // box is fixed, so the highest score leaves the least variance. Reds 10 and 20 score 100 + 400
    // = 500 when separated, against 450 together. `ultimo` is exclusive, so neither half is left
    // without cells.
    Maximo maximizar(
        const Caja &c, Eje eje, int primero, int ultimo, double tr, double tg, double tb, double tw) const
    {
        const double fr = double(fondo(c, eje, _mr));
        const double fg = double(fondo(c, eje, _mg));
        const double fb = double(fondo(c, eje, _mb));
        const double fw = double(fondo(c, eje, _pesos));
        Maximo m;
        for (int i = primero; i < ultimo; ++i) {
            double hr = fr + double(tope(c, eje, i, _mr));
            double hg = fg + double(tope(c, eje, i, _mg));
            double hb = fb + double(tope(c, eje, i, _mb));
            double hw = fw + double(tope(c, eje, i, _pesos));
            if (hw == 0.0)
                continue;
            double t = (hr * hr + hg * hg + hb * hb) / hw;
            hr = tr - hr;
            hg = tg - hg;
            hb = tb - hb;
            hw = tw - hw;
            if (hw == 0.0)
                continue;
            t += (hr * hr + hg * hg + hb * hb) / hw;
            if (t > m.valor) {
                m.valor = t;
                m.corte = i;
            }
        }
        return m;
    }

    bool cortar(Caja &uno, Caja &dos) const
    {
        const double tr = double(volumen(uno, _mr));
        const double tg = double(volumen(uno, _mg));
        const double tb = double(volumen(uno, _mb));
        const double tw = double(volumen(uno, _pesos));
        const Maximo mr = maximizar(uno, Eje::Rojo, uno.r0 + 1, uno.r1, tr, tg, tb, tw);
        const Maximo mg = maximizar(uno, Eje::Verde, uno.g0 + 1, uno.g1, tr, tg, tb, tw);
        const Maximo mb = maximizar(uno, Eje::Azul, uno.b0 + 1, uno.b1, tr, tg, tb, tw);
        Eje eje;
        if (mr.valor >= mg.valor && mr.valor >= mb.valor) {
            eje = Eje::Rojo;
            // Red wins ties, so the case where no axis found a cut, with all scores 0, lands here.
            // Green and blue are reached only with a score above red's, which implies a valid cut.
            if (mr.corte < 0)
                return false;
        } else if (mg.valor >= mr.valor && mg.valor >= mb.valor) {
            eje = Eje::Verde;
        } else {
            eje = Eje::Azul;
        }
        // The upper corner must be copied before `uno` shrinks. Cutting red 0..32 at 12 leaves
        // 0..12 in `uno` and 12..32 in `dos`.
        dos.r1 = uno.r1;
        dos.g1 = uno.g1;
        dos.b1 = uno.b1;
        switch (eje) {
        case Eje::Rojo:
            uno.r1 = mr.corte;
            dos.r0 = uno.r1;
            dos.g0 = uno.g0;
            dos.b0 = uno.b0;
            break;
        case Eje::Verde:
            uno.g1 = mg.corte;
            dos.r0 = uno.r0;
            dos.g0 = uno.g1;
            dos.b0 = uno.b0;
            break;
        case Eje::Azul:
            uno.b1 = mb.corte;
            dos.r0 = uno.r0;
            dos.g0 = uno.g0;
            dos.b0 = uno.b1;
            break;
        }
        uno.vol = (uno.r1 - uno.r0) * (uno.g1 - uno.g0) * (uno.b1 - uno.b0);
        dos.vol = (dos.r1 - dos.r0) * (dos.g1 - dos.g0) * (dos.b1 - dos.b0);
        return true;
    }

    // Sums of 8-bit channels pass the 32-bit signed range after some 8.4 million bright pixels,
    // hence the wider type.
    std::vector<std::int64_t> _pesos, _mr, _mg, _mb;
    std::vector<double> _m2;
};

} // namespace

std::vector<Argb> cuantizarWu(const std::vector<Argb> &pixeles, int maximo)
{
    if (pixeles.empty() || maximo <= 0)
        return {};
    Wu wu(pixeles);
    return wu.colores(maximo);
}

} // namespace bl::color
