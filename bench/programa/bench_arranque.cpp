// Cold start to the first frame: the program (brisalumen_music) beside a bare
// Qt Quick window started the same way, in turns. Each start gets fresh
// HOME, XDG and Mesa shader-cache folders (a first run); a second start in
// the same folders gives the warm figure. The program chooses its scene
// graph as it does by itself (Qt's software one where the only OpenGL is a
// software rasterizer); the bare window runs on the default scene graph and,
// as a second floor, on the software one. Run it under the tests' renderer:
//   tests/comun/entorno-prueba.sh --gui -- build/bench/bench/programa/bench_arranque [runs]
#include "medidas.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Microseconds from the start of the process to its first frame, or -1.
double primerCuadro(const QString &programa, const QString &raiz, bool software = false)
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    if (software)
        entorno.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    const QString hogar = raiz + u"/hogar"_s;
    entorno.insert(u"HOME"_s, hogar);
    entorno.insert(u"XDG_CONFIG_HOME"_s, hogar + u"/.config"_s);
    entorno.insert(u"XDG_DATA_HOME"_s, hogar + u"/.local/share"_s);
    entorno.insert(u"XDG_CACHE_HOME"_s, hogar + u"/.cache"_s);
    entorno.insert(u"MESA_SHADER_CACHE_DIR"_s, hogar + u"/.cache/mesa"_s);
    entorno.insert(u"XDG_RUNTIME_DIR"_s, raiz + u"/run"_s);
    entorno.insert(u"BRISALUMEN_PRIMER_CUADRO"_s, u"salir"_s);
    QDir().mkpath(hogar + u"/.cache/mesa"_s);
    QDir().mkpath(raiz + u"/run"_s);
    QFile::setPermissions(raiz + u"/run"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    const qint64 antes = banco::ahoraUs();
    p.start(programa, {});
    qint64 cuadro = -1;
    QByteArray salida;
    while (cuadro < 0 && p.waitForReadyRead(30000)) {
        salida += p.readAllStandardOutput();
        const qsizetype i = salida.indexOf("primer-cuadro ");
        const qsizetype fin = i < 0 ? -1 : salida.indexOf('\n', i);
        if (fin > 0)
            cuadro = salida.mid(i + 14, fin - i - 14).trimmed().toLongLong();
    }
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
    return cuadro < 0 ? -1 : double(cuadro - antes);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int vueltas = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString nuestro = QStringLiteral(BANCO_PROGRAMA);
    const QString vacio = QStringLiteral(BANCO_VENTANA_VACIA);

    std::vector<double> frioA, frioB, calienteA, calienteB, razonFrio, razonCaliente;
    std::vector<double> frioC, calienteC, razonFrioC, razonCalienteC;
    // One unmeasured round first: the files come into the page cache.
    for (int i = -1; i < vueltas; ++i) {
        QTemporaryDir a, b, c;
        const double fa = primerCuadro(nuestro, a.path()), fb = primerCuadro(vacio, b.path());
        const double fc = primerCuadro(vacio, c.path(), true);
        const double ca = primerCuadro(nuestro, a.path()), cb = primerCuadro(vacio, b.path());
        const double cc = primerCuadro(vacio, c.path(), true);
        if (fa < 0 || fb < 0 || ca < 0 || cb < 0 || fc < 0 || cc < 0) {
            std::fprintf(stderr, "a start printed no first frame (is DISPLAY set?)\n");
            return 1;
        }
        if (i < 0)
            continue;
        frioA.push_back(fa / 1000), frioB.push_back(fb / 1000), calienteA.push_back(ca / 1000),
            calienteB.push_back(cb / 1000);
        razonFrio.push_back(fa / fb), razonCaliente.push_back(ca / cb);
        frioC.push_back(fc / 1000), calienteC.push_back(cc / 1000);
        razonFrioC.push_back(fa / fc), razonCalienteC.push_back(ca / cc);
    }
    std::printf("Start to first frame, median of %d starts each (ms)\n", vueltas);
    std::printf("  first run (fresh folders):  program %.0f  bare window %.0f  ratio %.2f  (goal <= 1.50)\n",
        banco::mediana(frioA), banco::mediana(frioB), banco::mediana(razonFrio));
    std::printf("  second run (same folders):  program %.0f  bare window %.0f  ratio %.2f  (goal <= 1.50)\n",
        banco::mediana(calienteA), banco::mediana(calienteB), banco::mediana(razonCaliente));
    std::printf("  beside the bare window on Qt's software scene graph: first run %.0f (ratio %.2f), second "
                "run %.0f (ratio %.2f)\n",
        banco::mediana(frioC), banco::mediana(razonFrioC), banco::mediana(calienteC),
        banco::mediana(razonCalienteC));
    return 0;
}
