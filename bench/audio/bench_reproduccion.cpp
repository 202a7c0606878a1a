// CPU time of playing 60 s of a song through MusicHandler (libmpv, null
// audio output) beside `mpv --no-video --ao=null` playing the same file.
#include "audio/handler/music_handler.h"
#include "audio/reproductor_mpv.h"
#include "downloads/downloads.h"
#include "esperar.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Adds user and system time, in seconds. With RUSAGE_CHILDREN the kernel counts only children that
// have ended and been waited for, so read it after waitForFinished.
double cpu(int quien)
{
    rusage u {};
    getrusage(quien, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
        + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Writes a 16-bit stereo WAV beside the target and has lame encode it. False if the WAV cannot be
// opened, or if lame is missing, crashes or exits with an error.
bool mp3(const QString &ruta, int segundos)
{
    const QString wav = ruta + u".wav"_s;
    QFile f(wav);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // n counts samples over both channels: 70 s give 6,174,000 samples, or 12,348,000 bytes.
    const quint32 tasa = 44100, n = tasa * segundos * 2;
    auto u32 = [&](quint32 v) { f.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](quint16 v) { f.write(reinterpret_cast<const char *>(&v), 2); };
    f.write("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 of remaining header plus the samples.
    u32(36 + n * 2);
    f.write("WAVEfmt ");
    u32(16), u16(1), u16(2), u32(tasa), u32(tasa * 4), u16(4), u16(16);
    f.write("data");
    u32(n * 2);
    QByteArray datos(n * 2, '\0');
    auto *m = reinterpret_cast<qint16 *>(datos.data());
    // Samples interleave left and right, so i / 2 is the frame number and both channels share one
    // point in time.
    for (quint32 i = 0; i < n; ++i)
        m[i] = qint16(8000 * std::sin(2 * std::numbers::pi * (220.0 + (i % 7)) * (i / 2) / tasa));
    f.write(datos);
    // Closed here so that lame finds every buffered byte on disk.
    f.close();
    return QProcess::execute(u"lame"_s, {u"--quiet"_s, u"-b"_s, u"192"_s, wav, ruta}) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // libmpv needs the C numeric locale, and QCoreApplication applies the environment's locale, so
    // this has to follow it.
    std::setlocale(LC_NUMERIC, "C");
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString archivo = dir.filePath(u"cancion.mp3"_s);
    // 70 s outlast the 60 s measured, so the song does not end early.
    if (!mp3(archivo, 70))
        return 1;

    // The song as a download, so that the handler plays it from its file.
    const Song s = Song::fromJson({{"id", 1}, {"title", "Banco"}, {"url", "http://127.0.0.1:9/1.mp3"}});
    const QString carpeta = Downloads::carpetaPorDefecto();
    QDir().mkpath(carpeta);
    // QFile::copy refuses to overwrite, so a file from an earlier run has to go first.
    QFile::remove(QDir(carpeta).filePath(u"1.mp3"_s));
    QFile::copy(archivo, QDir(carpeta).filePath(u"1.mp3"_s));
    {
        QFile indice(QDir(carpeta).filePath(u"descargas.json"_s));
        indice.open(QIODevice::WriteOnly);
        indice.write(QByteArray::fromStdString(nlohmann::ordered_json::array({s.toJson()}).dump()));
    }
    Downloads d(nullptr);
    pruebas::esperar(d.cargar());
    MusicHandler h(d, std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones {u"null"_s}));
    // Read after the handler and its player are built, so their construction is left out; the mpv
    // process below is counted whole.
    const double antes = cpu(RUSAGE_SELF);
    pruebas::esperar(h.reproducirCancion(s));
    QTimer fin;
    QObject::connect(&fin, &QTimer::timeout, &app, &QCoreApplication::quit);
    fin.start(60s);
    app.exec();
    const double nuestro = cpu(RUSAGE_SELF) - antes;
    const qint64 pos = h.posicion().count();

    // The children's total already holds lame's encoding time, hence the subtraction.
    const double hijosAntes = cpu(RUSAGE_CHILDREN);
    QProcess mpv;
    mpv.start(u"mpv"_s,
        {u"--no-video"_s, u"--ao=null"_s, u"--no-config"_s, u"--really-quiet"_s, u"--length=60"_s, archivo});
    mpv.waitForFinished(-1);
    const double suyo = cpu(RUSAGE_CHILDREN) - hijosAntes;

    std::printf("CPU time of 60 s of playback (position reached %.1f s)\n", double(pos) / 1000.0);
    std::printf("  MusicHandler + libmpv: %.2f s\n", nuestro);
    std::printf("  mpv --no-video --ao=null: %.2f s\n", suyo);
    std::printf("  ratio: %.2f  (goal <= 1.30)\n", nuestro / suyo);
    return 0;
}
