// Cold start to the first frame: the program (brisalumen_music) beside a bare
// Qt Quick window started the same way, in turns, on both scene graphs (Qt's
// software one and OpenGL) and at three window sizes. Each start gets fresh
// HOME, XDG and Mesa shader-cache folders (a first run); a second start in
// the same folders gives the warm figure. A size other than the first run's
// 1280 x 820 is put in the program's stored window geometry before its first
// start, and handed to the bare window with BANCO_TAMANO (BANCO_SIN_MAXIMIZAR:
// the program's "abrir_maximizada" off). Run it under the tests' renderer:
//   tests/comun/entorno-prueba.sh --gui -- build/bench/bench/programa/bench_arranque [runs]
#include "medidas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Microseconds from the start of the process to its first frame, or -1.
double primerCuadro(const QString &programa, const QString &raiz, bool software, const QSize &tamano)
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(u"QT_QUICK_BACKEND"_s);
    entorno.remove(u"QSG_RHI_BACKEND"_s);
    // Set by hand, both win over the program's own choice, as a user's do.
    if (software)
        entorno.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    else
        entorno.insert(u"QSG_RHI_BACKEND"_s, u"opengl"_s);
    entorno.insert(u"BANCO_TAMANO"_s, u"%1x%2"_s.arg(tamano.width()).arg(tamano.height()));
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

// The program's stored settings before its first start: the window size, as
// a run that ended at that size leaves it, and with BANCO_SIN_MAXIMIZAR set
// "abrir_maximizada" off (the show step then skips its maximize wait).
void guardarAjustes(const QString &raiz, const QSize &tamano)
{
    QStringList claves;
    if (tamano != QSize(1280, 820))
        claves << u"\"ventana_w\": %1.0, \"ventana_h\": %2.0"_s.arg(tamano.width()).arg(tamano.height());
    if (qEnvironmentVariableIsSet("BANCO_SIN_MAXIMIZAR"))
        claves << u"\"abrir_maximizada\": false"_s;
    if (claves.isEmpty())
        return;
    const QString carpeta = raiz + u"/hogar/.local/share/Brisalumen/Brisalumen Music"_s;
    QDir().mkpath(carpeta);
    QFile f(carpeta + u"/preferencias.json"_s);
    if (f.open(QIODevice::WriteOnly))
        f.write(u"{"_s.append(claves.join(u", "_s)).append(u"}"_s).toUtf8());
}

struct Cifras {
    std::vector<double> programa, vacia, razon;
    void poner(double a, double b)
    {
        programa.push_back(a / 1000), vacia.push_back(b / 1000), razon.push_back(a / b);
    }
    [[nodiscard]] QString texto() const
    {
        return u"program %1  bare window %2  ratio %3"_s.arg(banco::mediana(programa), 5, 'f', 0)
            .arg(banco::mediana(vacia), 5, 'f', 0)
            .arg(banco::mediana(razon), 4, 'f', 2);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int vueltas = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString nuestro = QStringLiteral(BANCO_PROGRAMA);
    const QString vacio = QStringLiteral(BANCO_VENTANA_VACIA);

    std::printf(
        "Start to first frame, median of %d starts each (ms; goal: ratio <= 1.30 on the software scene "
        "graph)\n",
        vueltas);
    for (const QSize tamano : {QSize(1280, 820), QSize(1920, 1080), QSize(3840, 2160)}) {
        for (const bool software : {true, false}) {
            Cifras frio, caliente;
            // One unmeasured round first: the files come into the page cache.
            for (int i = -1; i < vueltas; ++i) {
                QTemporaryDir a, b;
                guardarAjustes(a.path(), tamano);
                const double fa = primerCuadro(nuestro, a.path(), software, tamano);
                const double fb = primerCuadro(vacio, b.path(), software, tamano);
                const double ca = primerCuadro(nuestro, a.path(), software, tamano);
                const double cb = primerCuadro(vacio, b.path(), software, tamano);
                if (fa < 0 || fb < 0 || ca < 0 || cb < 0) {
                    std::fprintf(stderr, "a start printed no first frame (is DISPLAY set?)\n");
                    return 1;
                }
                if (i < 0)
                    continue;
                frio.poner(fa, fb);
                caliente.poner(ca, cb);
            }
            std::printf("  %dx%d, %s scene graph\n", tamano.width(), tamano.height(),
                software ? "software" : "OpenGL");
            std::printf("    first run (fresh folders):  %s\n", qPrintable(frio.texto()));
            std::printf("    second run (same folders):  %s\n", qPrintable(caliente.texto()));
            std::fflush(stdout);
        }
    }
    return 0;
}
