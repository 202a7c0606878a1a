// Memory under answers that never end: the program started against a demo
// service whose home feed (or whose pictures) answer with a body that never
// ends, its peak Pss over its first 20 s, beside the same 20 s with normal
// answers. Each case runs in a process of its own, so none inherits
// another's heap.
// Run it under the tests' renderer:
//   tests/comun/entorno-prueba.sh --gui -- build/bench/bench/programa/bench_sin_fin
#include "api/api.h"
#include "arranque/main.h"
#include "audio/reproductor_mpv.h"
#include "banco_ventana.h"
#include "medidas.h"
#include "servicio_demo.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickView>

#include <clocale>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace banco;

namespace {

constexpr int segundos = 20;

// One case, in this process: prints "pico <KiB> <KiB anonymous>".
int caso(const QString &cual)
{
    pruebas::ServicioDemo demo;
    if (!demo.enMarcha()) {
        std::fprintf(stderr, "demo service: %s\n", qPrintable(demo.error()));
        return 1;
    }
    if (cual == u"respuesta"_s && !demo.fallar({{u"sin_fin"_s, true}, {u"ruta"_s, u"/api/v1/home"_s}}))
        return 1;
    if (cual == u"imagenes"_s && !demo.fallar({{u"sin_fin"_s, true}, {u"ruta"_s, u"/media/"_s}}))
        return 1;
    Api::i().setOrigen(demo.origen());

    QQuickView v;
    v.setTitle(u"Brisalumen Music"_s);
    v.setGeometry(10, 10, 1280, 720);
    const qint64 yo = QCoreApplication::applicationPid();
    const qint64 t0 = ahoraUs();
    auto arranque = brisalumen::main(
        v, {}, [] { return std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones {u"null"_s}); });
    qint64 pico = 0, picoAnon = 0;
    while (ahoraUs() - t0 < qint64(segundos) * 1000000) {
        esperarMs(100);
        pico = std::max(pico, pssKiB(yo));
        picoAnon = std::max(picoAnon, pssKiB(yo, "Pss_Anon"));
    }
    const bool inicio = porNombre(v.rootObject(), u"feedInicio"_s) != nullptr;
    std::printf("pico %lld %lld %d\n", qlonglong(pico), qlonglong(picoAnon), int(inicio));
    std::fflush(stdout);
    return 0;
}

struct Pico {
    double mib = 0, anonMib = 0;
    bool inicio = false;
};

Pico medir(const QString &cual)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {cual});
    p.waitForFinished(segundos * 1000 + 60000);
    for (const QByteArray &linea : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> c = linea.split(' ');
        if (c.size() == 4 && c[0] == "pico")
            return {c[1].toDouble() / 1024, c[2].toDouble() / 1024, c[3] == "1"};
    }
    std::fprintf(stderr, "the %s case gave no figure\n", qPrintable(cual));
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("BRISALUMEN_DEMO"))
        qputenv("BRISALUMEN_DEMO", BANCO_DEMO);
    if (argc > 1) {
        QGuiApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        return caso(QString::fromLocal8Bit(argv[1]));
    }
    QCoreApplication app(argc, argv);
    const Pico normal = medir(u"normal"_s);
    const Pico respuesta = medir(u"respuesta"_s);
    const Pico imagenes = medir(u"imagenes"_s);
    if (normal.mib <= 0)
        return 1;
    std::printf(
        "Peak Pss over the first %d s of the program, beside the same start with normal answers\n", segundos);
    std::printf("  normal answers:            %.1f MiB (anonymous %.1f)\n", normal.mib, normal.anonMib);
    std::printf("  home feed that never ends: %.1f MiB (anonymous %.1f): ratio %.2f  (goal <= 1.10)\n",
        respuesta.mib, respuesta.anonMib, respuesta.mib / normal.mib);
    std::printf("  pictures that never end:   %.1f MiB (anonymous %.1f): ratio %.2f  (goal <= 1.10)\n",
        imagenes.mib, imagenes.anonMib, imagenes.mib / normal.mib);
    std::fflush(stdout);
    return 0;
}
