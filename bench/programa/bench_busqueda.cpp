// Typing a search on a 20,000-song catalogue: the program against a demo
// service on a free port, a 12-letter query typed into the search field at
// 8 keys a second. Prints, per key, the time from the key to the frame that
// shows it, the frames over 32 ms while typing, and the time from the last
// key to the first frame that shows the results, beside the service's own
// answer time for the same query measured by a plain client.
// Run it under the tests' renderer:
//   tests/comun/entorno-prueba.sh --gui -- build/bench/bench/programa/bench_busqueda
#include "api/api.h"
#include "arranque/main.h"
#include "audio/reproductor_mpv.h"
#include "banco_ventana.h"
#include "medidas.h"
#include "servicio_demo.h"
#include "ui/nav/app_nav.h"
#include "ui/screens/buscar/estado_buscar.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickView>
#include <QTest>
#include <QUrlQuery>

#include <clocale>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace banco;

namespace {

constexpr int teclasPorSegundo = 8;
constexpr int largoConsulta = 12;

// A query the catalogue answers: the first letters of a long song title.
QString consultaDe(pruebas::ServicioDemo &demo)
{
    const QJsonObject r = demo.obtener(u"/api/v1/songs?limit=200"_s);
    for (const QJsonValue &v : r.value(u"songs"_s).toArray()) {
        const QString titulo = v.toObject().value(u"title"_s).toString();
        QString letras;
        for (const QChar c : titulo) {
            if (c.isLetter() && c.unicode() < 128)
                letras += c.toLower();
            else if (c == u' ' && !letras.isEmpty() && !letras.endsWith(u' '))
                letras += c;
        }
        if (letras.size() >= largoConsulta && letras[largoConsulta - 1] != u' ')
            return letras.left(largoConsulta).trimmed();
    }
    return {};
}

// The service's answer time for the query, median of seven warm requests
// from a plain client.
double servicioMs(const QString &origen, const QString &consulta)
{
    QNetworkAccessManager red;
    QUrl url(origen + u"/api/v1/search"_s);
    QUrlQuery q;
    q.addQueryItem(u"q"_s, consulta);
    url.setQuery(q);
    std::vector<double> tiempos;
    for (int i = 0; i < 8; ++i) {
        const qint64 t0 = ahoraUs();
        QNetworkReply *r = red.get(QNetworkRequest(url));
        esperarQue([r] { return r->isFinished(); }, 20000);
        r->readAll();
        r->deleteLater();
        if (i > 0) // the first one warms the connection
            tiempos.push_back(double(ahoraUs() - t0) / 1000);
    }
    return mediana(tiempos);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("BRISALUMEN_DEMO"))
        qputenv("BRISALUMEN_DEMO", BANCO_DEMO);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    pruebas::ServicioDemo demo(1, 20000);
    if (!demo.enMarcha()) {
        std::fprintf(stderr, "demo service: %s\n", qPrintable(demo.error()));
        return 1;
    }
    Api::i().setOrigen(demo.origen());
    const QString consulta = consultaDe(demo);
    if (consulta.size() < 4) {
        std::fprintf(stderr, "no song title to search for\n");
        return 1;
    }

    QQuickView v;
    v.setTitle(u"Brisalumen Music"_s);
    v.setGeometry(10, 10, 1280, 720);
    Cuadros cuadros(v);
    Cuadros sincronizados(v, &QQuickWindow::afterSynchronizing);
    auto arranque = brisalumen::main(
        v, {}, [] { return std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones {u"null"_s}); });
    if (!esperarQue(
            [&] {
                QQuickItem *inicio = porNombre(v.rootObject(), u"feedInicio"_s);
                return inicio && inicio->isVisible();
            },
            30000)) {
        std::fprintf(stderr, "the shell never showed the home feed\n");
        return 1;
    }
    esperarMs(3000);

    AppNav::i().cambiarPestana(1);
    QQuickItem *pantalla = nullptr, *campo = nullptr;
    if (!esperarQue(
            [&] {
                pantalla = porNombre(v.rootObject(), u"pantallaBuscar"_s);
                campo = pantalla ? porNombre(pantalla, u"campoBuscar"_s) : nullptr;
                return campo && campo->isVisible();
            },
            20000)) {
        std::fprintf(stderr, "the search screen never showed\n");
        return 1;
    }
    esperarMs(1500);
    QObject *estado = pantalla->property("estado").value<QObject *>();
    if (!qobject_cast<EstadoBuscar *>(estado)) {
        std::fprintf(stderr, "the search screen has no state\n");
        return 1;
    }
    campo->forceActiveFocus();
    esperarMs(300);

    // Key to the next frame swapped after it, for every key.
    std::vector<double> latencias;
    const qint64 inicioTecleo = ahoraUs();
    qint64 ultimaTecla = 0;
    for (const QChar c : consulta) {
        ultimaTecla = ahoraUs();
        QTest::keyClick(&v, c.toLatin1());
        esperarMs(1000 / teclasPorSegundo);
        const auto despues = cuadros.desde(ultimaTecla);
        if (!despues.empty())
            latencias.push_back(double(despues.front() - ultimaTecla) / 1000);
    }

    // The results are shown once the state holds them for this query; the
    // quoted frame is the first one synchronized after that moment, at its
    // swap (a frame swapped just after it may have been taken from the
    // items before, on the render thread).
    auto *e = qobject_cast<EstadoBuscar *>(estado);
    qint64 tEstado = -1;
    const auto anotar = [&] {
        if (tEstado < 0 && e->consulta() == consulta && !e->cargando() && !e->vacio())
            tEstado = ahoraUs();
    };
    QObject receptor; // the connections end with it
    QObject::connect(e, &EstadoBuscar::cargandoChanged, &receptor, anotar);
    QObject::connect(e, &EstadoBuscar::resultadosChanged, &receptor, anotar);
    qint64 tResultados = -1;
    // A swap may not come by itself once the results settled: nudge one.
    esperarQue(
        [&] {
            anotar();
            if (tEstado >= 0) {
                const auto sincronias = sincronizados.desde(tEstado);
                const auto despues =
                    sincronias.empty() ? std::vector<qint64>() : cuadros.desde(sincronias.front());
                if (!despues.empty())
                    tResultados = despues.front();
            }
            if (tResultados < 0)
                v.update();
            return tResultados >= 0;
        },
        20000);
    if (tResultados < 0) {
        std::fprintf(stderr, "the results never showed (consulta %s)\n", qPrintable(consulta));
        return 1;
    }
    const double hastaResultados = double(tResultados - ultimaTecla) / 1000;

    std::vector<double> intervalos;
    const auto tecleo = cuadros.desde(inicioTecleo);
    for (std::size_t i = 1; i < tecleo.size(); ++i) {
        if (tecleo[i] > tResultados)
            break;
        intervalos.push_back(double(tecleo[i] - tecleo[i - 1]) / 1000);
    }
    const int peticiones = demo.peticiones(u"/api/v1/search"_s);
    const double servicio = servicioMs(demo.origen().toString(), consulta);
    const double meta = 280 + 1.3 * servicio;

    std::printf("Typing \"%s\" (%d keys at %d a second) on a 20,000-song catalogue\n", qPrintable(consulta),
        int(consulta.size()), teclasPorSegundo);
    std::printf(
        "  key to its frame: median %.1f ms, worst %.1f ms; %zu frames while typing, over 32 ms apart "
        "with a key pending: %d  (goal: no frame over 32 ms)\n",
        mediana(latencias), percentil(latencias, 1), intervalos.size(), sobre(latencias, 32));
    std::printf("  last key to the results' first frame: %.1f ms beside the service's answer %.1f ms: "
                "280 ms + %.2f x the service  (goal <= 280 ms + 1.3 x = %.1f ms)\n",
        hastaResultados, servicio, servicio > 0 ? (hastaResultados - 280) / servicio : 0.0, meta);
    std::printf("  search requests sent: %d\n", peticiones);
    std::fflush(stdout);
    return 0;
}
