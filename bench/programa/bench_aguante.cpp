// A soak: the program itself (the host's start-up, libmpv's null output)
// against a demo service for a bounded time, used on a schedule as a
// listener would: songs play one after another with autoplay, screens open
// and close, the catalogue is searched, and the demo account signs in and
// out. Every minute it samples the proportional memory, the threads and the
// open file descriptors; at the end it prints the curve, the memory's slope
// after the first five minutes and every warning the program logged.
//   tests/comun/entorno-prueba.sh --gui -- build/bench/bench/programa/bench_aguante [minutes, default 30]
#include "api/api.h"
#include "api/portada_inicio.h"
#include "arranque/main.h"
#include "audio/handler/music_handler.h"
#include "audio/reproductor_mpv.h"
#include "medidas.h"
#include "servicio_demo.h"
#include "session/session.h"
#include "ui/enlaces/pantallas.h"
#include "ui/nav/app_nav.h"

#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickView>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QStringList avisosDelPrograma;

void anotar(QtMsgType tipo, const QMessageLogContext &, const QString &texto)
{
    if (tipo >= QtWarningMsg)
        avisosDelPrograma << texto;
}

void girar(int ms)
{
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

int entradas(const QString &carpeta)
{
    return int(QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

struct Muestra {
    double minuto;
    double pssMiB;
    int hilos;
    int descriptores;
};

// Least-squares slope of memory over time, in MiB a minute.
double pendiente(const std::vector<Muestra> &m)
{
    const double n = double(m.size());
    if (n < 2)
        return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Muestra &x : m) {
        sx += x.minuto;
        sy += x.pssMiB;
        sxx += x.minuto * x.minuto;
        sxy += x.minuto * x.pssMiB;
    }
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

} // namespace

int main(int argc, char **argv)
{
    const int minutos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    if (minutos < 1) {
        std::fprintf(stderr, "usage: bench_aguante [minutes >= 1]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("BRISALUMEN_DEMO"))
        qputenv("BRISALUMEN_DEMO", BANCO_DEMO);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    pruebas::ServicioDemo demo;
    if (!demo.enMarcha()) {
        std::fprintf(stderr, "demo service: %s\n", qPrintable(demo.error()));
        return 1;
    }
    Api::i().setOrigen(demo.origen());
    qInstallMessageHandler(anotar);

    QQuickView ventana;
    ventana.setTitle(u"Brisalumen Music"_s);
    ventana.setGeometry(10, 10, 1280, 720);
    auto arranque = brisalumen::main(
        ventana, {}, [] { return std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones {u"null"_s}); });
    QElapsedTimer reloj;
    reloj.start();
    while (!Portada::i().datos() && reloj.elapsed() < 30000)
        girar(100);
    if (!Portada::i().datos()) {
        std::fprintf(stderr, "the home feed never loaded\n");
        return 1;
    }
    girar(5000); // the start screen fades into the shell

    MusicHandler &h = MusicHandler::i();
    auto autoplay = h.cambiarAutoplay(true);
    const HomeData feed = *Portada::i().datos();
    QList<Song> tira = feed.sections().isEmpty() ? QList<Song>() : feed.sections().first().songs();
    if (tira.size() > 4)
        tira = tira.mid(0, 4); // autoplay takes over after these
    auto inicio = h.reproducirLista(tira, u"Aguante"_s, 0);

    const qint64 pid = QCoreApplication::applicationPid();
    const QString proc = u"/proc/%1"_s.arg(pid);
    std::vector<Muestra> muestras;
    const auto muestrear = [&](double minuto) {
        muestras.push_back({minuto, double(banco::pssKiB(pid)) / 1024, entradas(proc + u"/task"_s),
            entradas(proc + u"/fd"_s)});
        const Muestra &m = muestras.back();
        std::printf("  %5.1f min  Pss %7.1f MiB  threads %3d  descriptors %4d  song %lld\n", m.minuto,
            m.pssMiB, m.hilos, m.descriptores, h.actual() ? qlonglong(h.actual()->id()) : -1LL);
        std::fflush(stdout);
    };
    std::printf("Soak of %d minutes against the demo service\n", minutos);
    muestrear(0);

    // One step every 5 s; what each step does cycles through the schedule.
    const qint64 fin = qint64(minutos) * 60000;
    qint64 siguienteMuestra = 60000;
    std::vector<QCoro::Task<>> enCurso;
    for (int paso = 1; reloj.elapsed() < fin; ++paso) {
        girar(5000);
        switch (paso % 12) {
        case 0:
            // Two minutes of each song at most: the queue moves on, and
            // autoplay refills it at its end.
            h.skipToNext();
            break;
        case 2:
        case 8:
            AppNav::i().cambiarPestana((paso / 2) % 5);
            break;
        case 4:
            if (h.actual() && h.actual()->albumId())
                (void)Pantallas::i().abrirAlbum(*h.actual()->albumId());
            break;
        case 5:
            if (h.actual())
                (void)Pantallas::i().abrirArtista(h.actual()->artist());
            break;
        case 6:
            // Selecting the current tab again goes back to its root.
            AppNav::i().cambiarPestana(AppNav::i().pestana());
            break;
        case 7:
            enCurso.push_back([](QString q) -> QCoro::Task<> {
                try {
                    (void)co_await Api::i().buscar(q);
                } catch (const ApiError &) {
                }
            }(u"luz"_s.left(1 + paso % 3)));
            break;
        case 10:
            if (Session::i().user())
                enCurso.push_back(Session::i().logout());
            else
                enCurso.push_back([]() -> QCoro::Task<> {
                    try {
                        co_await Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s);
                    } catch (const ApiError &) {
                    }
                }());
            break;
        default:
            break;
        }
        if (reloj.elapsed() >= siguienteMuestra) {
            muestrear(double(reloj.elapsed()) / 60000);
            siguienteMuestra += 60000;
        }
    }
    muestrear(double(reloj.elapsed()) / 60000);

    std::vector<Muestra> tras;
    for (const Muestra &m : muestras)
        if (m.minuto >= 5)
            tras.push_back(m);
    const Muestra &primera = tras.empty() ? muestras.front() : tras.front();
    const Muestra &ultima = muestras.back();
    std::printf(
        "Memory %s: %.1f to %.1f MiB, ratio %.3f, slope %.2f MiB a minute (goal: flat, within noise)\n",
        tras.empty() ? "over the whole run (shorter than five minutes)" : "after the first five minutes",
        primera.pssMiB, ultima.pssMiB, ultima.pssMiB / primera.pssMiB,
        pendiente(tras.empty() ? muestras : tras));
    std::printf("Threads %d to %d, descriptors %d to %d (goal: no growth)\n", primera.hilos, ultima.hilos,
        primera.descriptores, ultima.descriptores);
    std::printf("Warnings logged: %lld (goal: none)\n", qlonglong(avisosDelPrograma.size()));
    for (const QString &a : std::as_const(avisosDelPrograma).mid(0, 20))
        std::printf("  %s\n", qPrintable(a));
    return 0;
}
