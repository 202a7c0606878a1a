#pragma once

#include "hct.h"

#include <map>
#include <vector>

namespace bl::color {

// Weighted k-means in L*a*b* (each distinct colour weighted by how often it
// appears), started from the given cluster colours. Returns each resulting
// cluster colour with the number of pixels it holds.
[[nodiscard]] std::map<Argb, int> kMediasPonderadas(
    const std::vector<Argb> &pixeles, const std::vector<Argb> &iniciales, int maximo);

// The additive-feedback generator of the GNU C library's random() (its
// default state of 31 words), written out so every platform and thread
// draws the same sequence from a seed.
class GeneradorAditivo {
public:
    explicit GeneradorAditivo(unsigned semilla);
    [[nodiscard]] int siguiente();

private:
    std::vector<std::uint32_t> _r;
};

} // namespace bl::color
