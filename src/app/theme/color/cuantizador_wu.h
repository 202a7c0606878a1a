#pragma once

#include "hct.h"

#include <vector>

namespace bl::color {

// Xiaolin Wu's colour quantizer (Graphics Gems II): a 32-level histogram per
// channel, cumulative moments, and boxes split where the variance falls
// most, until there are `maximo` boxes or none can be split. Returns the
// mean colour of each non-empty box.
[[nodiscard]] std::vector<Argb> cuantizarWu(const std::vector<Argb> &pixeles, int maximo);

} // namespace bl::color
