#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// A short piece of music made from a seed: a chord progression with a bass
// line and a pentatonic melody, mono at 22.05 kHz, encoded as MP3 by LAME
// at 32 kbit/s. Minor keys for endings, brisker tempos for openings.
struct Partitura {
    std::uint64_t semilla = 0;
    int segundos = 0;
    bool menor = false;
    int tempoMinimo = 80, tempoMaximo = 120;
};

[[nodiscard]] Partitura partituraDe(std::uint64_t semilla, int segundos, const QString &tipo);

// Gives the MP3 bytes, or an empty array when the encoder fails.
[[nodiscard]] QByteArray componerMp3(const Partitura &p);
