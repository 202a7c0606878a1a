#pragma once

#include <QByteArray>
#include <QColor>

#include <cstdint>

// Pictures drawn by the service: abstract covers (a gradient with discs,
// rings and waves from a seed and a main colour), avatars and banners.
// No text is drawn, so no fonts are needed.
[[nodiscard]] QByteArray dibujarPortada(std::uint64_t semilla, const QColor &color, int lado);
[[nodiscard]] QByteArray dibujarAvatar(std::uint64_t semilla, int lado);
[[nodiscard]] QByteArray dibujarBanner(std::uint64_t semilla, int ancho, int alto);
