#pragma once

#include "hct.h"

#include <QColor>
#include <QImage>

#include <optional>

namespace bl::color {

// The dynamic-colour seed of a picture: the picture reduced to at most 112
// pixels a side, its opaque pixels quantized (Wu boxes refined by weighted
// k-means, up to 128 colours) and the best-scored colour taken.
[[nodiscard]] Argb semillaDeImagen(const QImage &imagen);

// The primary colour of the dark tonal-spot scheme of a seed: tone 80 of
// the palette with the seed's hue and chroma 36.
[[nodiscard]] Argb primarioOscuro(Argb semilla);

// The cover colour from a scheme's primary: its hue kept, saturation 0.9
// times its own clamped to 0.25–0.75, lightness 0.38.
[[nodiscard]] QColor tonoDePortada(Argb primario);

// The whole derivation; nothing for a null picture.
[[nodiscard]] std::optional<QColor> derivarColorDePortada(const QImage &imagen);

} // namespace bl::color
