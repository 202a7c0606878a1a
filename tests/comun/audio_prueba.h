#pragma once

#include <QString>

namespace pruebas {

// A mono 16-bit WAV file of `segundos` of a quiet tone.
bool escribirWav(const QString &ruta, double segundos);
// The same tone as an MP3, through the lame encoder. False when lame fails.
bool escribirMp3(const QString &ruta, double segundos);

} // namespace pruebas
