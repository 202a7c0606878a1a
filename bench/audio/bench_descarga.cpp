// Downloads a 200 MB file from a loopback server (python's http.server in
// its own process) with Downloads, then with curl -o, and prints both
// rates, their ratio (goal >= 0.9) and our peak resident memory.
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

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// The kernel keeps ru_maxrss as a high-water mark, in kilobytes on Linux, so a later reading is
// never lower than an earlier one. RUSAGE_SELF leaves out the python and curl child processes.
long rssPicoKb()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Must run before Downloads is built: from here on Qt's standard paths resolve to test
    // folders, apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    constexpr qint64 tam = 200LL * 1024 * 1024;

    QTemporaryDir dir;
    {
        // The inner scope closes the file, and so flushes it, before the server can be asked for
        // it.
        QFile f(dir.filePath(u"grande.mp3"_s));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray bloque(1 << 20, '\0');
        // The pattern repeats every 256 bytes: k = 0, 1, 2 give 0, 131 and 6 (262 & 0xff).
        for (int k = 0; k < bloque.size(); ++k)
            bloque[k] = char((k * 131) & 0xff);
        for (qint64 n = 0; n < tam; n += bloque.size())
            f.write(bloque);
    }
    // The server picks a free port and prints it.
    QProcess servidor;
    servidor.setWorkingDirectory(dir.path());
    // Port 0 lets the system choose. The flush matters because python buffers a piped stdout, and
    // serve_forever does not return to empty that buffer.
    servidor.start(u"python3"_s,
        {u"-c"_s,
            u"import http.server,socketserver,sys\n"
            "class S(socketserver.ThreadingMixIn, http.server.HTTPServer): pass\n"
            "h=http.server.SimpleHTTPRequestHandler\n"
            "s=S(('127.0.0.1',0),h)\nprint(s.server_address[1],flush=True)\ns.serve_forever()\n"_s});
    if (!servidor.waitForReadyRead(10000)) {
        std::fprintf(stderr, "no server\n");
        return 1;
    }
    const int puerto = servidor.readLine().trimmed().toInt();
    const QString url = u"http://127.0.0.1:%1/grande.mp3"_s.arg(puerto);

    Downloads d(nullptr);
    pruebas::esperar(d.cargar());
    pruebas::esperar(d.borrarTodo());
    const long rssAntes = rssPicoKb();
    QElapsedTimer t;
    t.start();
    pruebas::esperar(d.descargar(Song::fromJson({{"id", 1}, {"url", url.toStdString()}})));
    const double nuestros = double(t.nsecsElapsed()) / 1e9;
    const long rssDespues = rssPicoKb();
    const bool completa = QFileInfo(*d.rutaAudio(1)).size() == tam;

    QProcess curl;
    // Restarted before the launch, so curl's own start-up counts in its time.
    t.restart();
    curl.start(u"curl"_s, {u"-s"_s, u"-o"_s, dir.filePath(u"curl.mp3"_s), url});
    curl.waitForFinished(-1);
    const double deCurl = double(t.nsecsElapsed()) / 1e9;
    servidor.kill();
    servidor.waitForFinished();

    const double mb = double(tam) / (1024.0 * 1024.0);
    std::printf("download 200 MB over loopback%s\n", completa ? "" : " (INCOMPLETE)");
    std::printf("  Downloads: %.2f s  %.0f MB/s\n", nuestros, mb / nuestros);
    std::printf("  curl -o:   %.2f s  %.0f MB/s\n", deCurl, mb / deCurl);
    // Both sides move the same bytes, so the throughput ratio is the times inverted: 0.20 s for
    // curl and 0.25 s for ours give 0.80, short of the goal.
    std::printf("  ratio (ours / curl throughput): %.2f  (goal >= 0.90)\n", deCurl / nuestros);
    std::printf(
        "  peak RSS: %ld MB before, %ld MB after (file: 200 MB)\n", rssAntes / 1024, rssDespues / 1024);
    pruebas::esperar(d.borrarTodo());
    return completa ? 0 : 1;
}
