/*
 * Makes audio files for tests on the spot: escribirWav() computes a 440 Hz tone and writes header
 * and samples itself, and escribirMp3() has it write a temporary WAV next to the target and runs
 * lame on that.
 */
#include "audio_prueba.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>

#include <cmath>
#include <numbers>

namespace pruebas {

bool escribirWav(const QString &ruta, double segundos)
{
    constexpr quint32 tasa = 22050;
    const auto muestras = static_cast<quint32>(segundos * tasa);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream s(&f);
    s.setByteOrder(QDataStream::LittleEndian);
    const quint32 datos = muestras * 2;
    s.writeRawData("RIFF", 4);
    // 36 is what follows this field before the samples: for one second, 44100 data bytes give
    // 44136.
    s << quint32(36 + datos);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << tasa << quint32(tasa * 2) << quint16(2) << quint16(16);
    s.writeRawData("data", 4);
    s << datos;
    for (quint32 i = 0; i < muestras; ++i)
        s << qint16(2000 * std::sin(2 * std::numbers::pi * 440.0 * i / tasa));
    return s.status() == QDataStream::Ok;
}

bool escribirMp3(const QString &ruta, double segundos)
{
    const QString wav = ruta + QStringLiteral(".wav");
    if (!escribirWav(wav, segundos))
        return false;
    QProcess lame;
    lame.start(QStringLiteral("lame"),
        {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("64"), wav, ruta});
    // A lame that cannot be started also gives false, since waitForFinished() then fails.
    const bool ok =
        lame.waitForFinished(30000) && lame.exitStatus() == QProcess::NormalExit && lame.exitCode() == 0;
    QFile::remove(wav);
    return ok;
}

} // namespace pruebas
