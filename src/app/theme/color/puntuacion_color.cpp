/*
 * Turns a colour-to-count map into a short ranked list of colours. One pass converts each colour
 * to HCT and fills a one-degree hue histogram, which is then smeared over neighbouring hues. Each
 * colour is filtered and scored from that smear and its own chroma, and a greedy pick over the
 * sorted scores enforces hue spacing.
 */
#include "puntuacion_color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bl::color {

namespace {

constexpr double kCromaObjetivo = 48.0;
constexpr double kPesoProporcion = 0.7;
constexpr double kPesoCromaDebajo = 0.1;
constexpr double kPesoCromaEncima = 0.3;
constexpr double kCromaMinima = 5.0;
constexpr double kProporcionMinima = 0.01;

struct Puntuado {
    Hct hct;
    Argb argb;
    double puntos;
};

} // namespace

std::vector<Argb> puntuarColores(const std::map<Argb, int> &poblacion, int cuantos)
{
    std::vector<std::pair<Argb, Hct>> colores;
    std::array<double, 360> porTono {};
    double total = 0.0;
    for (const auto &[argb, n] : poblacion) {
        const Hct h = hctDe(argb);
        colores.emplace_back(argb, h);
        porTono[std::size_t(int(std::floor(h.hue)) % 360)] += n;
        total += n;
    }

    std::array<double, 360> excitada {};
    // With no pixels counted the smear stays zero, avoiding a division by zero; every colour then
    // fails the proportion test.
    if (total > 0) {
        for (int tono = 0; tono < 360; ++tono) {
            const double proporcion = porTono[std::size_t(tono)] / total;
            // Thirty bins, wrapped around the circle: hue 0 feeds 346 to 359 and 0 to 15.
            for (int i = tono - 14; i < tono + 16; ++i)
                excitada[std::size_t(normalizarGrados(i))] += proporcion;
        }
    }

    std::vector<Puntuado> puntuados;
    for (const auto &[argb, h] : colores) {
        // Rounding can give 360, which must wrap to bin 0.
        const double proporcion = excitada[std::size_t(normalizarGrados(int(std::round(h.hue))))];
        if (h.chroma < kCromaMinima || proporcion <= kProporcionMinima)
            continue;
        const double pProporcion = proporcion * 100.0 * kPesoProporcion;
        const double pesoCroma = h.chroma < kCromaObjetivo ? kPesoCromaDebajo : kPesoCromaEncima;
        // Negative below the target: chroma 28 costs 2 points, while 58 adds 3.
        const double pCroma = (h.chroma - kCromaObjetivo) * pesoCroma;
        puntuados.push_back({h, argb, pProporcion + pCroma});
    }
    // Ties keep the map's ascending colour order. The pointers taken below need this vector left
    // unchanged.
    std::stable_sort(puntuados.begin(), puntuados.end(),
        [](const Puntuado &a, const Puntuado &b) { return a.puntos > b.puntos; });

    // Widest hue spread first: 90° apart, then less, down to 15°.
    std::vector<const Puntuado *> elegidos;
    for (int separacion = 90; separacion >= 15; --separacion) {
        // Each narrower spacing restarts from the best score; hues 0, 60 and 120 yield three picks
        // only at 60. If even 15 falls short, that last, shorter list stands.
        elegidos.clear();
        for (const Puntuado &p : puntuados) {
            const bool cerca = std::ranges::any_of(elegidos,
                [&](const Puntuado *e) { return diferenciaGrados(p.hct.hue, e->hct.hue) < separacion; });
            if (!cerca)
                elegidos.push_back(&p);
            if (int(elegidos.size()) >= cuantos)
                break;
        }
        if (int(elegidos.size()) >= cuantos)
            break;
    }

    std::vector<Argb> resultado;
    for (const Puntuado *e : elegidos)
        resultado.push_back(e->argb);
    if (resultado.empty())
        resultado.push_back(kSemillaPorDefecto);
    return resultado;
}

} // namespace bl::color
