/*
 * Groups pixels around a set of centres in L*a*b* and returns each resulting colour with the
 * number of pixels behind it. Repeated colours are merged first, so the rounds work on distinct
 * colours weighted by their counts. Each round reassigns colours to nearer centres and then moves
 * the centres to the weighted means, until nothing moves or the rounds run out. The initial
 * assignment comes from an additive generator with a fixed seed, so equal input gives equal
 * output.
 */
#include "kmedias.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace bl::color {

namespace {

constexpr int kIteraciones = 100;
constexpr double kMovimientoMinimo = 3.0;
constexpr unsigned kSemilla = 42688;

} // namespace

GeneradorAditivo::GeneradorAditivo(unsigned semilla)
{
    _r.resize(34);
    // A seed of 0 would make every later word 0 as well.
    _r[0] = semilla == 0 ? 1 : semilla;
    for (int i = 1; i < 31; ++i) {
        // 16807 * r mod (2^31 - 1), kept in range with Schrage's method.
        const std::int64_t previo = std::int32_t(_r[std::size_t(i - 1)]);
        const std::int64_t hi = previo / 127773;
        const std::int64_t lo = previo % 127773;
        std::int64_t palabra = 16807 * lo - 2836 * hi;
        if (palabra < 0)
            palabra += 2147483647;
        _r[std::size_t(i)] = std::uint32_t(palabra);
    }
    for (int i = 31; i < 34; ++i)
        _r[std::size_t(i)] = _r[std::size_t(i - 31)];
    // The first 310 outputs are discarded.
    for (int i = 34; i < 344; ++i)
        _r.push_back(_r[_r.size() - 31] + _r[_r.size() - 3]);
}

int GeneradorAditivo::siguiente()
{
    // The sum wraps modulo 2^32 as part of the recurrence. Dropping the lowest bit leaves 31 bits,
    // so the result is never negative and can be used directly with `%`.
    const std::uint32_t v = _r[_r.size() - 31] + _r[_r.size() - 3];
    _r.push_back(v);
    // Only the last 31 words are ever read, so keeping 64 bounds the memory without changing the
    // sequence.
    if (_r.size() > 4096)
        _r.erase(_r.begin(), _r.end() - 64);
    return int(v >> 1);
}

std::map<Argb, int> kMediasPonderadas(
    const std::vector<Argb> &entrada, const std::vector<Argb> &iniciales, int maximo)
{
    if (maximo <= 0 || entrada.empty())
        return {};
    maximo = std::min(maximo, 256);

    // Distinct colours in the order they first appear, with their counts.
    std::unordered_map<Argb, int> cuenta;
    // The hash map has no dependable order, so the colours are kept in a list and the random
    // assignment falls on the same ones each time.
    std::vector<Argb> pixeles;
    std::vector<Lab> puntos;
    for (Argb p : entrada) {
        auto [it, nuevo] = cuenta.try_emplace(p, 0);
        ++it->second;
        if (nuevo) {
            pixeles.push_back(p);
            puntos.push_back(labDe(p));
        }
    }

    // There can be no more centres than distinct colours or than starting centres given: 5 colours
    // with a limit of 128 make k = 5.
    int k = std::min<int>(maximo, int(puntos.size()));
    if (!iniciales.empty())
        k = std::min<int>(k, int(iniciales.size()));
    std::vector<Lab> centros;
    for (int i = 0; i < k; ++i)
        centros.push_back(labDe(iniciales.empty() ? pixeles[std::size_t(i)] : iniciales[std::size_t(i)]));

    GeneradorAditivo azar(kSemilla);
    std::vector<int> asignado(puntos.size());
    for (int &a : asignado)
        a = azar.siguiente() % k;

    const auto nk = std::size_t(k);
    std::vector<std::vector<double>> distancias(nk, std::vector<double>(nk, 0.0));
    std::vector<int> poblacion(nk, 0);
    for (int iteracion = 0; iteracion < kIteraciones; ++iteracion) {
        for (int i = 0; i < k; ++i) {
            for (int j = i + 1; j < k; ++j) {
                // Squared distances, hence the factor 4 in the test below: with centres 10 apart
                // and a point 5 from its own, 100 >= 4 * 25 and the other centre is skipped.
                const double d = centros[std::size_t(i)].distancia2(centros[std::size_t(j)]);
                distancias[std::size_t(j)][std::size_t(i)] = d;
                distancias[std::size_t(i)][std::size_t(j)] = d;
            }
        }

        bool movido = false;
        for (std::size_t i = 0; i < puntos.size(); ++i) {
            const Lab &p = puntos[i];
            const int previo = asignado[i];
            const double dPrevia = p.distancia2(centros[std::size_t(previo)]);
            double minima = dPrevia;
            int nuevo = -1;
            for (int j = 0; j < k; ++j) {
                // Triangle inequality on squared distances: that centre
                // cannot be nearer than the present one.
                if (distancias[std::size_t(previo)][std::size_t(j)] >= 4.0 * dPrevia)
                    continue;
                const double d = p.distancia2(centros[std::size_t(j)]);
                if (d < minima) {
                    minima = d;
                    nuevo = j;
                }
            }
            // The gain is measured in real distance, not squared. A colour 10 away from its centre
            // and 8 from another stays where it is, which lets the rounds settle sooner.
            if (nuevo != -1 && std::abs(std::sqrt(minima) - std::sqrt(dPrevia)) > kMovimientoMinimo) {
                movido = true;
                asignado[i] = nuevo;
            }
        }
        // The first round must always reach the update below, because until then `poblacion` is
        // all zeros and the centres do not reflect the assignment.
        if (!movido && iteracion != 0)
            break;

        std::vector<double> sl(std::size_t(k), 0.0), sa(std::size_t(k), 0.0), sb(std::size_t(k), 0.0);
        std::fill(poblacion.begin(), poblacion.end(), 0);
        for (std::size_t i = 0; i < puntos.size(); ++i) {
            const auto c = std::size_t(asignado[i]);
            const int n = cuenta[pixeles[i]];
            poblacion[c] += n;
            sl[c] += puntos[i].l * n;
            sa[c] += puntos[i].a * n;
            sb[c] += puntos[i].b * n;
        }
        for (std::size_t c = 0; c < std::size_t(k); ++c) {
            const int n = poblacion[c];
            // A centre left without colours goes to Lab zero, which avoids dividing by 0; it can
            // still gain colours in a later round.
            centros[c] = n == 0 ? Lab {} : Lab {sl[c] / n, sa[c] / n, sb[c] / n};
        }
    }

    std::map<Argb, int> resultado;
    for (std::size_t c = 0; c < std::size_t(k); ++c) {
        if (poblacion[c] == 0)
            continue;
        // Two centres can round to the same 8-bit colour, so their populations are added instead
        // of one replacing the other.
        resultado[argbDeLab(centros[c])] += poblacion[c];
    }
    return resultado;
}

} // namespace bl::color
