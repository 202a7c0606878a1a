#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// splitmix64: tiny, fast and the same on every platform and standard
// library, so one seed always gives the same catalogue (std::*_distribution
// does not promise that).
class Aleatorio {
public:
    explicit Aleatorio(std::uint64_t semilla) : _s(semilla) { }

    std::uint64_t siguiente()
    {
        std::uint64_t z = (_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Inclusive on both ends.
    int entero(int desde, int hasta)
    {
        if (hasta <= desde)
            return desde;
        return desde + int(siguiente() % std::uint64_t(hasta - desde + 1));
    }

    double real() { return double(siguiente() >> 11) * 0x1.0p-53; }
    bool moneda(double p = 0.5) { return real() < p; }

    template<class T>
    const T &elegir(const std::vector<T> &v)
    {
        return v[siguiente() % v.size()];
    }

    template<class T>
    void barajar(std::vector<T> &v)
    {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[siguiente() % i]);
    }

private:
    std::uint64_t _s;
};

// A seed derived from two numbers, for generators of one thing (a song's
// melody, its lyrics) that must not depend on what was generated before.
[[nodiscard]] inline std::uint64_t semillaDe(std::uint64_t a, std::uint64_t b)
{
    Aleatorio r(a * 0x100000001B3ull ^ (b + 0x632BE59BD9B4E019ull));
    r.siguiente();
    return r.siguiente();
}
