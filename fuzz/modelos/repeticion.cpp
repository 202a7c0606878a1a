// A plain program around a fuzz target, for compilers without libFuzzer:
// replays every file of a seed folder, then a fixed number of deterministic
// mutations of them. A crash or an abort fails the run.
#include "objetivo.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

// xorshift64*: the same mutations on every run.
struct Azar {
    // The state must not be zero: shifts and xors of zero give zero for ever.
    std::uint64_t estado = 0x9E3779B97F4A7C15ull;
    std::uint64_t siguiente()
    {
        estado ^= estado >> 12;
        estado ^= estado << 25;
        estado ^= estado >> 27;
        return estado * 0x2545F4914F6CDD1Dull;
    }
    // Gives 0 to n - 1. For an empty range it gives 0 without advancing the state, so the caller
    // still has to check before indexing.
    qsizetype hasta(qsizetype n) { return n <= 0 ? 0 : qsizetype(siguiente() % std::uint64_t(n)); }
};

// JSON punctuation, keys and awkward values: 1e400 is beyond a double, 9223372036854775808 is one
// past the signed 64-bit maximum, and there are a lone surrogate and a byte that is not valid
// UTF-8.
const char *const kPiezas[] = {"{", "}", "[", "]", "\"", ":", ",", "null", "true", "false", "0", "-1",
    "240.0", "1e400", "9223372036854775808", "\"17\"", "\"\"", "\" \"", "\"\\ud800\"", "\xff", "\"id\"",
    "\"songs\"", "\"user\"", "\"summary\"", "\"replies\"", "\"lyrics\"", "\"month\"", "\"stats\"",
    "\"mosaic\"", "\"createdAt\"", "\"2024-05-01 10:20:00Z\"", "{\"id\":1,\"username\":\"u\"}",
    "[{\"id\":1}]"};

// Works on its own copy, so the seeds stay intact; semillas must not be empty, because the splice
// case indexes it.
QByteArray mutar(QByteArray b, Azar &azar, const QList<QByteArray> &semillas)
{
    const int cambios = 1 + int(azar.hasta(4));
    for (int k = 0; k < cambios; ++k) {
        // The extra one lets an insertion land after the last byte, and keeps this valid for an
        // empty array.
        const qsizetype donde = azar.hasta(b.size() + 1);
        switch (azar.hasta(5)) {
        case 0:
            if (!b.isEmpty())
                b[azar.hasta(b.size())] = char(azar.siguiente());
            break;
        case 1:
            b.insert(donde, kPiezas[azar.hasta(std::size(kPiezas))]);
            break;
        case 2:
            b.remove(donde, azar.hasta(16));
            break;
        case 3:
            if (!b.isEmpty()) {
                const qsizetype desde = azar.hasta(b.size());
                b.insert(donde, b.mid(desde, azar.hasta(64)));
            }
            break;
        // Splices up to 127 bytes of a randomly chosen seed into this one, which mixes structures
        // from two inputs.
        default: {
            const QByteArray &otra = semillas[azar.hasta(semillas.size())];
            b.insert(donde, otra.mid(azar.hasta(otra.size()), azar.hasta(128)));
            break;
        }
        }
    }
    return b;
}

void correr(const QByteArray &b)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(b.constData()), std::size_t(b.size()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s seed-folder [mutations]\n", argv[0]);
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    const int mutaciones = argc > 2 ? std::atoi(argv[2]) : 4000;
    QList<QByteArray> semillas;
    // Sorted by name, so an index drawn from Azar picks the same seed on each run over the same
    // folder.
    for (const QString &nombre : carpeta.entryList(QDir::Files, QDir::Name)) {
        QFile f(carpeta.filePath(nombre));
        if (f.open(QIODevice::ReadOnly))
            semillas.append(f.readAll());
    }
    // A wrong or empty folder fails the run instead of passing with nothing tested.
    if (semillas.isEmpty()) {
        std::fprintf(stderr, "no seeds in %s\n", argv[1]);
        return 2;
    }
    // The seeds run unchanged first, so a failure there needs no mutation to reproduce.
    for (const QByteArray &s : semillas)
        correr(s);
    Azar azar;
    for (int k = 0; k < mutaciones; ++k)
        correr(mutar(semillas[azar.hasta(semillas.size())], azar, semillas));
    std::printf("%lld seeds, %d mutations: no crash\n", static_cast<long long>(semillas.size()), mutaciones);
    return 0;
}
