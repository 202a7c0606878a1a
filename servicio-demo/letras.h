#pragma once

#include "catalogo.h"

#include <string>
#include <utility>
#include <vector>

// The lyrics of a song in the languages it has, made from its own seed when
// asked for (so a catalogue of 20000 songs costs nothing at start). The
// languages are given as "ja", "romaji", "es", "en", in that order; every
// version has the same lines, so the translations line up.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> letrasDe(const Cancion &c);
