#pragma once

#include <QColor>

// The values of the look that C++ decides or paints with as well as the
// views: the layout widths, the brand's colours, the tints of no cover,
// the notice's and the lyrics' times. C++ reads them here; Tema writes the same numbers, because a
// singleton of the module that imports the module is a cyclic dependency
// (prueba_constantes_tema keeps the two equal).
namespace bl::tema {

// The shell's wide layout from this width on (side bar and player bar).
inline constexpr int anchoAmplio = 900;
// Below this width the side bar is forced compact.
inline constexpr int anchoBarraForzada = 1100;
// A collection's header sits beside its cover above this width.
inline constexpr int anchoCabeceraLado = 720;
// The home's greeting fits one line from this width on.
inline constexpr int anchoSaludoUnaLinea = 600;
// The playlist explorer's grid: a column for each this many pixels.
inline constexpr int anchoCeldaPlaylist = 176;
// The brand's colours, which C++ paints gradients and initials with too.
inline constexpr QRgb acento = 0xffff3d5a;
inline constexpr QRgb secundario = 0xff4d7cff;
inline constexpr QRgb violeta = 0xffb44dff;
inline constexpr QRgb verde = 0xff22c55e;
inline constexpr QRgb ambar = 0xfff5b83d;
// The window's background, dark panels, raised surfaces.
inline constexpr QRgb fondo = 0xff07080d;
inline constexpr QRgb panelOscuro = 0xff0c0e15;
inline constexpr QRgb superficieAlta = 0xff212533;
// Secondary text and icons.
inline constexpr QRgb textoSecundario = 0xffc3c9d6;
// A player's tint when nothing plays (and a picture's placeholder).
inline constexpr QRgb sinPortada = 0xff212533;
// The tint of a song without colour or cover.
inline constexpr QRgb tinteSinColor = 0xff4d7cff;
// How long a notice stays (ms).
inline constexpr int duracionAviso = 2000;
// How long the lyrics take to scroll to the line being sung (ms).
inline constexpr int duracionSeguirLetra = 900;

} // namespace bl::tema
