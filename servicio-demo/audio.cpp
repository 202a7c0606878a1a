/*
 * Turns a seed, a length and a song type into MP3 bytes. partituraDe settles key and tempo range,
 * sintetizar draws the music from the seed and mixes it into one float buffer, and componerMp3
 * converts that buffer to 16-bit blocks for LAME. Chords, bass and melody are all added by sonar,
 * each with its own Onda table. The random draws happen in a fixed order from one generator, so
 * adding, removing or moving a draw changes the music of existing seeds.
 */
#include "audio.h"

#include "aleatorio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <lame/lame.h>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// Samples per second, used both for the synthesis and for LAME's input and output; they must agree
// or the pitch and length would shift.
constexpr int frecuencia = 22050;
constexpr double dosPi = 2.0 * std::numbers::pi;

double hz(double midi)
{
    // Equal temperament: note 69 gives 440 Hz and each 12 notes double it, so 81 gives 880.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Start and duration are in seconds, pitch is a MIDI note number and volume is a linear gain.
struct Nota {
    double inicio, duracion, midi, volumen;
};

// One period of a voice's waveform (a few harmonics), read with a phase
// accumulator: far cheaper than calling sin for every sample of every note.
class Onda {
public:
    explicit Onda(const double armonicos[3])
    {
        for (std::size_t i = 0; i < tamano; ++i) {
            const double x = dosPi * double(i) / tamano;
            _tabla[i] = float(
                armonicos[0] * std::sin(x) + armonicos[1] * std::sin(2 * x) + armonicos[2] * std::sin(3 * x));
        }
        // The extra entry repeats the first, so en can read i + 1 at the last index without
        // wrapping.
        _tabla[tamano] = _tabla[0];
    }

    // The phase is a position in the table and must stay at or above 0 and below tamano; the value
    // is interpolated between two entries.
    [[nodiscard]] float en(double fase) const
    {
        const auto i = std::size_t(fase);
        const float f = float(fase - double(i));
        return _tabla[i] + (_tabla[i + 1] - _tabla[i]) * f;
    }

    static constexpr std::size_t tamano = 2048;

private:
    std::array<float, tamano + 1> _tabla {};
};

// Adds one note under an attack, exponential decay (to a floor) and release envelope.
void sonar(std::vector<float> &pcm, const Nota &n, const Onda &onda, double ataque, double caida)
{
    const auto desde = std::size_t(std::max(0.0, n.inicio * frecuencia));
    const auto largo = std::size_t(n.duracion * frecuencia);
    const auto enAtaque = std::max<std::size_t>(1, std::size_t(ataque * frecuencia));
    const auto enLiberacion = std::size_t(0.06 * frecuencia);
    // The release tail runs past the note's duration, and whatever would fall beyond the buffer is
    // cut. A note starting after the end adds nothing.
    const auto fin = std::min(pcm.size(), desde + largo + enLiberacion);
    // Table entries to advance per sample: 440 Hz gives 440 * 2048 / 22050, about 40.9.
    const double paso = hz(n.midi) * double(Onda::tamano) / frecuencia;
    // Multiplying by this once per sample gives a decay of exp(-caida) per second without calling
    // exp in the loop.
    const double factor = std::exp(-caida / frecuencia);
    double fase = 0, decaimiento = 1;
    for (std::size_t i = desde; i < fin; ++i) {
        const std::size_t k = i - desde;
        double env;
        if (k < enAtaque) {
            env = double(k) / double(enAtaque);
        } else {
            decaimiento *= factor;
            env = std::max(0.35, decaimiento);
        }
        // Fades linearly to zero over the 0.06 s tail, which avoids a click where the note stops.
        if (k > largo)
            env *= 1.0 - double(k - largo) / double(enLiberacion);
        pcm[i] += float(onda.en(fase) * env * n.volumen);
        fase += paso;
        // One subtraction is enough because the step is below the table size for any pitch under
        // 22050 Hz.
        if (fase >= double(Onda::tamano))
            fase -= double(Onda::tamano);
    }
}

std::vector<float> sintetizar(const Partitura &p)
{
    Aleatorio r(p.semilla);
    const std::size_t muestras = std::size_t(p.segundos) * frecuencia;
    std::vector<float> pcm(muestras, 0.0f);

    const int raiz = 50 + r.entero(0, 10);
    // Seconds per beat: a tempo of 120 gives 0.5.
    const double pulso = 60.0 / r.entero(p.tempoMinimo, p.tempoMaximo);
    const std::vector<int> escala =
        p.menor ? std::vector<int> {0, 3, 5, 7, 10} : std::vector<int> {0, 2, 4, 7, 9};
    const std::vector<std::vector<int>> progresiones = p.menor
        ? std::vector<std::vector<int>> {{0, 8, 3, 10}, {0, 5, 8, 7}, {0, 10, 8, 7}}
        : std::vector<std::vector<int>> {{0, 7, 9, 5}, {0, 5, 7, 0}, {9, 5, 0, 7}, {0, 9, 5, 7}};
    const auto &progresion = progresiones[r.siguiente() % progresiones.size()];
    // Picks the third that stays in the key: 4 semitones for a major chord, 3 for a minor one.
    auto tercera = [&](int grado) {
        const bool mayor =
            p.menor ? (grado == 3 || grado == 8 || grado == 10) : (grado == 0 || grado == 5 || grado == 7);
        return mayor ? 4 : 3;
    };

    // Two four-bar phrases of melody (scale degrees, or rests), played A A B A.
    auto frase = [&]() {
        std::vector<std::pair<double, int>> notas; // (length in beats, degree or -99 for a rest)
        int grado = r.entero(5, 9);
        double beats = 0;
        while (beats < 16) {
            double largo = r.moneda(0.35) ? 0.5 : (r.moneda(0.2) ? 2.0 : 1.0);
            // Trims the last note so that each phrase fills exactly 16 beats; otherwise the melody
            // would drift from the chords.
            largo = std::min(largo, 16 - beats);
            grado = std::clamp(grado + r.entero(-2, 2), 0, 12);
            notas.emplace_back(largo, r.moneda(0.12) ? -99 : grado);
            beats += largo;
        }
        return notas;
    };
    const auto a = frase(), b = frase();
    const double armMelodia[3] = {0.55, 0.18, 0.08}, armBajo[3] = {0.6, 0.25, 0.05},
                 armColchon[3] = {0.5, 0.1, 0.0};
    const Onda melodia(armMelodia), bajo(armBajo), colchon(armColchon);

    const double compas = 4 * pulso;
    const int compases = int(std::ceil(p.segundos / compas));
    for (int c = 0; c < compases; ++c) {
        const double t0 = c * compas;
        const int acorde = progresion[std::size_t(c % 4)];
        const int fundamental = raiz + acorde;
        // A triad of root, third and fifth, one octave above the chord's root and held for nearly
        // the whole bar.
        for (int nota : {0, tercera(acorde), 7})
            sonar(pcm, {t0, compas * 0.95, double(fundamental + nota + 12), 0.07}, colchon, 0.25, 0.4);
        // The bass plays each beat an octave below the root and moves to the fifth on the third
        // beat.
        for (int k = 0; k < 4; ++k)
            sonar(pcm, {t0 + k * pulso, pulso * 0.8, double(fundamental - 12 + (k == 2 ? 7 : 0)), 0.22}, bajo,
                0.01, 3.0);
    }
    const int frases = int(std::ceil(p.segundos / (4 * compas)));
    for (int f = 0; f < frases; ++f) {
        const auto &notas = (f % 4 == 2) ? b : a;
        double t = f * 4 * compas;
        for (const auto &[largo, grado] : notas) {
            if (grado != -99) {
                // The scale has five notes, so degree 7 is one octave up at index 2: in major, 12
                // + 4 semitones above degree 0.
                const int octava = grado / 5, paso = grado % 5;
                const double midi = raiz + 12 + octava * 12 + escala[std::size_t(paso)];
                sonar(pcm, {t, largo * pulso * 0.9, midi, 0.2}, melodia, 0.012, 2.2);
            }
            t += largo * pulso;
        }
    }

    // Fade in and out, then a soft limit so nothing clips.
    const double entrada = 0.4, salida = std::min(2.5, p.segundos / 4.0);
    for (std::size_t i = 0; i < muestras; ++i) {
        const double t = double(i) / frecuencia;
        double g = std::min(1.0, t / entrada);
        g = std::min(g, std::max(0.0, (p.segundos - t) / salida));
        // tanh bounds the mixed sum to between -1 and 1 before the fade is applied, and 0.9 leaves
        // headroom.
        pcm[i] = float(std::tanh(pcm[i] * 2.4) * g * 0.9);
    }
    return pcm;
}

} // namespace

// Types without a branch here keep the default tempo range; an "ost" is minor when its seed is
// odd.
Partitura partituraDe(std::uint64_t semilla, int segundos, const QString &tipo)
{
    Partitura p;
    p.semilla = semilla;
    // At least one second, which also keeps the fade-out length used as a divisor above zero.
    p.segundos = std::max(1, segundos);
    p.menor = tipo == QLatin1String("ending") || (tipo == QLatin1String("ost") && (semilla & 1));
    if (tipo == QLatin1String("opening"))
        p.tempoMinimo = 120, p.tempoMaximo = 150;
    else if (tipo == QLatin1String("ending"))
        p.tempoMinimo = 70, p.tempoMaximo = 95;
    else if (tipo == QLatin1String("character_song"))
        p.tempoMinimo = 95, p.tempoMaximo = 130;
    return p;
}

QByteArray componerMp3(const Partitura &p)
{
    const std::vector<float> pcm = sintetizar(p);
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags *)> lame(lame_init(), lame_close);
    if (!lame)
        return {};
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), frecuencia);
    lame_set_out_samplerate(lame.get(), frecuencia);
    lame_set_brate(lame.get(), 32);
    // Constant bitrate: 32 kbit/s is 4000 bytes per second, the figure the reserve below relies
    // on.
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_quality(lame.get(), 7);
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        return {};

    QByteArray salida;
    salida.reserve(int(p.segundos) * 4000 + 8192);
    constexpr int bloque = 8192;
    std::vector<short> muestras(bloque);
    // The worst-case output size LAME asks for: 1.25 bytes per sample plus 7200.
    std::vector<unsigned char> mp3(std::size_t(1.25 * bloque + 7200));
    for (std::size_t i = 0; i < pcm.size(); i += bloque) {
        const int n = int(std::min<std::size_t>(bloque, pcm.size() - i));
        for (int k = 0; k < n; ++k)
            muestras[std::size_t(k)] =
                short(std::lround(std::clamp(pcm[i + std::size_t(k)], -1.0f, 1.0f) * 32000.0f));
        // The encoder is mono, so the same samples are passed for both channel arguments.
        const int escritos =
            lame_encode_buffer(lame.get(), muestras.data(), muestras.data(), n, mp3.data(), int(mp3.size()));
        if (escritos < 0)
            return {};
        salida.append(reinterpret_cast<const char *>(mp3.data()), escritos);
    }
    // LAME holds back samples between calls; without the flush the end of the piece would be
    // missing.
    const int finales = lame_encode_flush(lame.get(), mp3.data(), int(mp3.size()));
    if (finales < 0)
        return {};
    salida.append(reinterpret_cast<const char *>(mp3.data()), finales);
    return salida;
}
