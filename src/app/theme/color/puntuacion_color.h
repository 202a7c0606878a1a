#pragma once

#include "hct.h"

#include <map>
#include <vector>

namespace bl::color {

inline constexpr Argb kSemillaPorDefecto = 0xff4285f4;

// Ranks the quantized colours of an image as seeds for a theme: colours
// whose hue is common in the image (within a 30° neighbourhood) and whose
// chroma is near 48 score highest; too grey or too rare colours are left
// out. Picks up to `cuantos` colours with well-spread hues, best first;
// the default seed when none qualifies.
[[nodiscard]] std::vector<Argb> puntuarColores(const std::map<Argb, int> &poblacion, int cuantos = 4);

} // namespace bl::color
