// The program itself (the host's start-up with the real library, libmpv
// with the null output) against a demo service on a free port, measured
// from inside once the shell shows the home feed:
//   memoria       proportional memory beside a bare Qt Quick window
//   reposo        CPU over 20 s with nothing playing, beside the bare window
//   coleccion     a 5,000-song list: opening and scrolling end to end,
//                 beside a plain ListView of 5,000 rows
//   reproduccion  CPU over 20 s while a song plays, beside mpv playing it
//   explorador    the playlist explorer scrolled through 500 playlists, page
//                 after page: frames over 32 ms and the memory the cards
//                 add, beside a plain GridView of as many cells
//   pantalla      the full-screen player while a song plays: CPU over 20 s
//                 with its animated background off and on, beside the home
//                 screen playing, mpv, and a bare window moving one
//                 full-window picture; Pss beside the home screen
//   chat          a community chat of 2,000 messages: opening and scrolling
//                 from the newest to the oldest, beside a plain ListView
//   reposo_chat   CPU over 60 s with the chat tab shown and idle (polling),
//                 beside the same 60 s on the home tab
//   resumen       the listening summary's stories: CPU over 20 s while they
//                 run, beside a bare window animating a progress bar of the
//                 same size; then the frames drawn once the last page stops
//   grafos        memoria and reproduccion on both scene graphs (Qt's
//                 software one and OpenGL) at 1600 x 1000, 1920 x 1080 and
//                 3840 x 2160, each in a child process, side by side
// BANCO_TAMANO=WxH sizes the program's and the bare window's windows. The
// program chooses its scene graph as it does when started by itself;
// QT_QUICK_BACKEND or QSG_RHI_BACKEND set by hand win, as they do there.
// Run it under the tests' renderer:
//   tests/comun/entorno-prueba.sh --gui -- build/bench/bench/programa/bench_programa memoria
#include "api/api.h"
#include "api/portada_inicio.h"
#include "arranque/main.h"
#include "arranque/registro.h"
#include "audio/handler/music_handler.h"
#include "audio/reproductor_mpv.h"
#include "banco_ventana.h"
#include "esperar.h"
#include "medidas.h"
#include "prefs/preferencias.h"
#include "servicio_demo.h"
#include "session/proteccion_token.h"
#include "session/session.h"
#include "ui/dibujo/imagen_dibujada.h"
#include "ui/nav/app_nav.h"
#include "ui/reproductor/pantalla/acciones_reproductor.h"
#include "ui/reproductor/pantalla/portada_difuminada.h"
#include "ui/screens/explorar_playlists/explorador_playlists.h"
#include "ui/screens/resumen/estado_historias.h"
#include "ui/screens/resumen/logica_resumen.h"
#include "ventana/grafo_escena.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJSEngine>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using namespace banco;

// The window size asked for with BANCO_TAMANO, if any.
std::optional<QSize> tamanoPedido()
{
    const QStringList t = qEnvironmentVariable("BANCO_TAMANO").split(u'x');
    if (t.size() != 2 || t[0].toInt() <= 0 || t[1].toInt() <= 0)
        return std::nullopt;
    return QSize(t[0].toInt(), t[1].toInt());
}

QString nombreGrafo()
{
    const QString b = QQuickWindow::sceneGraphBackend();
    return b.isEmpty() ? u"default (OpenGL)"_s : b;
}

class Banco {
public:
    Banco(QQuickView &v, pruebas::ServicioDemo &demo) : _v(v), _demo(demo), _cuadros(v) { }

    // The start-up of the program, up to the home feed shown in the shell
    // with its covers loaded.
    bool arrancar()
    {
        _arranque = std::make_unique<QCoro::Task<>>(brisalumen::main(
            _v, {}, [] { return std::make_unique<ReproductorMpv>(ReproductorMpv::Opciones {u"null"_s}); }));
        const bool listo = esperarQue(
            [this] {
                QQuickItem *intro = porNombre(_v.rootObject(), u"intro"_s);
                QQuickItem *inicio = porNombre(_v.rootObject(), u"feedInicio"_s);
                return intro && intro->property("terminada").toBool() && inicio && inicio->isVisible();
            },
            30000);
        if (!listo) {
            std::fprintf(stderr, "the shell never showed the home feed\n");
            return false;
        }
        if (const std::optional<QSize> t = tamanoPedido()) {
            _v.showNormal();
            _v.resize(*t);
        }
        // The covers come from the service and are decoded on their threads.
        esperarMs(3000);
        return true;
    }

    int memoria()
    {
        VentanaVacia vacia, vaciaPredeterminada;
        if (!vacia.arrancar() || !arrancar())
            return 1;
        const bool otroGrafo = !QQuickWindow::sceneGraphBackend().isEmpty();
        if (otroGrafo && !vaciaPredeterminada.arrancar({}, true))
            return 1;
        esperarMs(500);
        const double nuestro = double(banco::pssKiB(QCoreApplication::applicationPid())) / 1024;
        const double suyo = double(banco::pssKiB(vacia.p.processId())) / 1024;
        std::printf("Proportional memory (Pss) with the shell showing the demo home feed (%s scene graph, "
                    "window %dx%d)\n",
            qPrintable(nombreGrafo()), _v.width(), _v.height());
        auto parte = [](qint64 pid, const char *campo) { return double(banco::pssKiB(pid, campo)) / 1024; };
        const qint64 yo = QCoreApplication::applicationPid(), otro = vacia.p.processId();
        std::printf("  program: %.1f MiB (anonymous %.1f, files %.1f, shared memory %.1f)\n", nuestro,
            parte(yo, "Pss_Anon"), parte(yo, "Pss_File"), parte(yo, "Pss_Shmem"));
        std::printf("  bare Qt Quick window: %.1f MiB (anonymous %.1f, files %.1f, shared memory %.1f)\n",
            suyo, parte(otro, "Pss_Anon"), parte(otro, "Pss_File"), parte(otro, "Pss_Shmem"));
        std::printf("  ratio: %.2f  (goal <= 1.40)\n", nuestro / suyo);
        if (otroGrafo) {
            const double predeterminada = double(banco::pssKiB(vaciaPredeterminada.p.processId())) / 1024;
            std::printf("  bare Qt Quick window on the default scene graph: %.1f MiB (anonymous %.1f); "
                        "program / it: %.2f\n",
                predeterminada, parte(vaciaPredeterminada.p.processId(), "Pss_Anon"),
                nuestro / predeterminada);
        }
        // What the shown views hold in pictures and offscreen layers (RGBA bytes).
        double imagenes = 0, capas = 0, dibujadas = 0;
        int nImagenes = 0, nCapas = 0, nDibujadas = 0;
        QSet<qint64> vistas;
        std::vector<std::pair<qsizetype, QString>> mayores;
        for (QQuickItem *i : descendientes(_v.contentItem())) {
            // Pictures made in C++, once each however many items share them.
            if (auto *d = qobject_cast<ImagenDibujada *>(i); d && !d->imagenActual().isNull()) {
                ++nDibujadas;
                if (!vistas.contains(d->imagenActual().cacheKey())) {
                    vistas.insert(d->imagenActual().cacheKey());
                    dibujadas += double(d->imagenActual().sizeInBytes());
                    mayores.push_back({d->imagenActual().sizeInBytes(),
                        u"%1 %2x%3"_s.arg(QString::fromLatin1(d->metaObject()->className()))
                            .arg(d->imagenActual().width())
                            .arg(d->imagenActual().height())});
                }
            }
            if (i->inherits("QQuickImageBase") && i->property("status").toInt() == 1 /* Ready */) {
                const QSize t(i->property("sourceSize").toSize());
                imagenes += 4.0 * t.width() * t.height();
                ++nImagenes;
            }
            const QObject *capa = i->property("layer").value<QObject *>();
            if (capa && capa->property("enabled").toBool() && i->isVisible()) {
                capas += 4.0 * i->width() * i->height();
                ++nCapas;
            }
        }
        std::printf("  the shown tree holds %d items showing %lld pictures made in C++ (%.1f MiB), %d loaded "
                    "Images (%.1f MiB decoded) and %d layers (%.1f MiB)\n",
            nDibujadas, qint64(vistas.size()), dibujadas / 1048576, nImagenes, imagenes / 1048576, nCapas,
            capas / 1048576);
        std::sort(
            mayores.begin(), mayores.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (std::size_t k = 0; k < std::min<std::size_t>(mayores.size(), 5); ++k)
            std::printf(
                "    %.2f MiB  %s\n", double(mayores[k].first) / 1048576, qPrintable(mayores[k].second));
        if (qEnvironmentVariableIsSet("BANCO_ESPERAR"))
            esperarMs(qEnvironmentVariableIntValue("BANCO_ESPERAR") * 1000);
        return 0;
    }

    int reposo()
    {
        VentanaVacia vacia;
        if (!vacia.arrancar() || !arrancar())
            return 1;
        const qint64 pid = QCoreApplication::applicationPid(), otro = vacia.p.processId();
        const qint64 t0 = banco::ahoraUs();
        const qint64 a0 = banco::cpuNs(pid), b0 = banco::cpuNs(otro);
        esperarMs(20000);
        const double a = double(banco::cpuNs(pid) - a0) / 1e6, b = double(banco::cpuNs(otro) - b0) / 1e6;
        const std::size_t cuadros = _cuadros.desde(t0).size();
        std::printf("CPU time over 20 s with the shell shown and nothing playing\n");
        std::printf(
            "  program: %.1f ms (%zu frames drawn)\n  bare Qt Quick window: %.1f ms\n", a, cuadros, b);
        if (b > 0)
            std::printf("  ratio: %.2f, difference %.1f ms  (goal: about the bare window's)\n", a / b, a - b);
        else
            std::printf("  difference %.1f ms  (goal: about the bare window's)\n", a - b);
        return 0;
    }

    // Plays the first song of 40 s or more of the home feed from its strip,
    // as a click on its card does, until it has played a second.
    std::optional<Song> sonar()
    {
        const HomeData feed = *Portada::i().datos();
        std::optional<Song> cancion;
        QList<Song> tira;
        for (const HomeSection &s : feed.sections()) {
            for (const Song &c : s.songs()) {
                if (!cancion && c.duration().value_or(0) >= 40) {
                    cancion = c;
                    tira = s.songs();
                }
            }
        }
        if (!cancion) {
            std::fprintf(stderr, "no song of 40 s or more on the home feed\n");
            return std::nullopt;
        }
        MusicHandler &h = MusicHandler::i();
        _sonando =
            std::make_unique<QCoro::Task<>>(h.reproducirLista(tira, u"Banco"_s, int(tira.indexOf(*cancion))));
        if (!esperarQue([&] { return h.sonando() && h.posicion() > 1s; }, 20000)) {
            std::fprintf(stderr, "the song did not start\n");
            return std::nullopt;
        }
        return cancion;
    }

    // CPU of 20 s of mpv playing the song's address from its second second.
    double cpuMpv(const Song &cancion)
    {
        rusage antes {}, despues {};
        getrusage(RUSAGE_CHILDREN, &antes);
        QProcess mpv;
        mpv.start(u"mpv"_s,
            {u"--no-video"_s, u"--ao=null"_s, u"--no-config"_s, u"--really-quiet"_s, u"--start=1"_s,
                u"--length=20"_s, _demo.origen().resolved(QUrl(cancion.url())).toString()});
        mpv.waitForFinished(60000);
        getrusage(RUSAGE_CHILDREN, &despues);
        auto seg = [](const rusage &u) {
            return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3
                + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
        };
        return seg(despues) - seg(antes);
    }

    struct Tramo {
        double cpuMs = 0;
        std::size_t cuadros = 0;
        [[nodiscard]] double porCuadro() const { return cuadros ? cpuMs / double(cuadros) : 0; }
    };

    // Our CPU and frames over 20 s.
    Tramo medir()
    {
        const qint64 pid = QCoreApplication::applicationPid();
        const qint64 t0 = banco::ahoraUs();
        const qint64 a0 = banco::cpuNs(pid);
        esperarMs(20000);
        return {double(banco::cpuNs(pid) - a0) / 1e6, _cuadros.desde(t0).size()};
    }

    // The frame count the bare moving window last printed.
    static long cuadrosDe(QProcess &p)
    {
        long n = -1;
        while (p.canReadLine()) {
            const QByteArray l = p.readLine().trimmed();
            if (l.startsWith("cuadros "))
                n = l.mid(8).toLong();
        }
        return n;
    }

    // The CPU and frames of the bare window in one of its moving modes
    // over 20 s, alone on the same server (it is ended afterwards).
    Tramo medirVentana(const QString &modo)
    {
        VentanaVacia v;
        if (!v.arrancar({modo}))
            return {};
        esperarMs(1500);
        const qint64 otro = v.p.processId();
        (void)cuadrosDe(v.p);
        esperarQue([&] { return v.p.canReadLine(); }, 3000);
        const long c0 = cuadrosDe(v.p);
        const qint64 b0 = banco::cpuNs(otro);
        esperarMs(20000);
        esperarQue([&] { return v.p.canReadLine(); }, 3000);
        const long c1 = cuadrosDe(v.p);
        return {double(banco::cpuNs(otro) - b0) / 1e6, std::size_t(std::max(0L, c1 - c0))};
    }

    int pantalla()
    {
        if (!arrancar())
            return 1;
        const std::optional<Song> cancion = sonar();
        if (!cancion)
            return 1;
        const qint64 pid = QCoreApplication::applicationPid();
        QQuickWindow *w = &_v;
        std::printf("Full-screen player while a song plays (%s scene graph, window %dx%d)\n",
            qPrintable(QQuickWindow::sceneGraphBackend().isEmpty() ? u"default"_s
                                                                   : QQuickWindow::sceneGraphBackend()),
            w->width(), w->height());

        esperarMs(1000);
        const double pssInicio = double(banco::pssKiB(pid)) / 1024;
        const Tramo inicio = medir();

        Preferencias::i().cambiarFondoAnimado(false);
        _reproductor = std::make_unique<QCoro::Task<>>(AccionesReproductor::i().abrir());
        if (!esperarQue(
                [this] {
                    QQuickItem *p = porNombre(_v.rootObject(), u"pantallaReproductor"_s);
                    return p && !AppNav::i().raiz()->property("busy").toBool()
                        && porNombre(p, u"textoLetra"_s);
                },
                20000)) {
            std::fprintf(stderr, "the full-screen player did not open with its lyrics\n");
            return 1;
        }
        esperarMs(1500);
        const Tramo apagado = medir();
        const double pssApagado = double(banco::pssKiB(pid)) / 1024;

        Preferencias::i().cambiarFondoAnimado(true);
        if (!esperarQue(
                [this] {
                    for (QQuickItem *i : descendientes(_v.contentItem()))
                        if (auto *c = qobject_cast<PortadaDifuminada *>(i); c && c->lista())
                            return true;
                    return false;
                },
                20000)) {
            std::fprintf(stderr, "the animated background never showed\n");
            return 1;
        }
        esperarMs(1500);
        const Tramo encendido = medir();
        const double pssEncendido = double(banco::pssKiB(pid)) / 1024;

        // The bare window moving one full-window picture, alone on the same server.
        Preferencias::i().cambiarFondoAnimado(false);
        AppNav::i().cerrarArribaRaiz();
        const Tramo suelo = medirVentana(u"giro"_s);

        const bool hayMpv = !QStandardPaths::findExecutable(u"mpv"_s).isEmpty();
        const double mpv = hayMpv ? cpuMpv(*cancion) : 0;

        std::printf("  home screen playing:              %7.1f ms CPU, %4zu frames (%.1f ms a frame)\n",
            inicio.cpuMs, inicio.cuadros, inicio.porCuadro());
        std::printf("  player, animated background off:  %7.1f ms CPU, %4zu frames (%.1f ms a frame)\n",
            apagado.cpuMs, apagado.cuadros, apagado.porCuadro());
        std::printf("  player, animated background on:   %7.1f ms CPU, %4zu frames (%.1f ms a frame)\n",
            encendido.cpuMs, encendido.cuadros, encendido.porCuadro());
        std::printf("  bare window moving one picture:   %7.1f ms CPU, %4zu frames (%.1f ms a frame)\n",
            suelo.cpuMs, suelo.cuadros, suelo.porCuadro());
        if (hayMpv)
            std::printf("  mpv --no-video --ao=null:         %7.1f ms CPU\n", mpv);
        else
            std::printf("  mpv is not installed: no peer figure (apt-get install mpv)\n");
        std::printf(
            "  background off beside the home screen: %.2f  (goal <= 1.00)\n", apagado.cpuMs / inicio.cpuMs);
        if (suelo.porCuadro() > 0)
            std::printf("  background on, a frame beside the bare window's: %.2f  (goal <= 2.00)\n",
                encendido.porCuadro() / suelo.porCuadro());
        if (hayMpv && mpv > 0)
            std::printf("  beside mpv: home %.2f, background off %.2f, on %.2f\n", inicio.cpuMs / mpv,
                apagado.cpuMs / mpv, encendido.cpuMs / mpv);
        std::printf(
            "Proportional memory (Pss): home playing %.1f MiB, player %.1f MiB (background on %.1f MiB)\n",
            pssInicio, pssApagado, pssEncendido);
        std::printf("  player beside the home screen: %.2f (background on %.2f)\n", pssApagado / pssInicio,
            pssEncendido / pssInicio);
        return 0;
    }

    int resumen()
    {
        if (!arrancar())
            return 1;
        ProteccionToken::i().setLimite(300ms);
        _sesion =
            std::make_unique<QCoro::Task<>>(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
        if (!esperarQue([] { return Session::i().user().has_value(); }, 20000)) {
            std::fprintf(stderr, "the demo account did not sign in\n");
            return 1;
        }
        esperarMs(1500);
        QQuickWindow *w = &_v;
        std::printf("The listening summary's stories (%s scene graph, window %dx%d)\n",
            qPrintable(QQuickWindow::sceneGraphBackend().isEmpty() ? u"default"_s
                                                                   : QQuickWindow::sceneGraphBackend()),
            w->width(), w->height());
        AppNav::i().abrirEnRaiz(QJSValue(AppNav::vista(u"PantallaResumen"_s).toString()), {});
        EstadoHistorias *estado = nullptr;
        if (!esperarQue(
                [&] {
                    QQuickItem *h = porNombre(_v.rootObject(), u"historiasResumen"_s);
                    estado = h ? h->property("estado").value<EstadoHistorias *>() : nullptr;
                    return estado && !AppNav::i().raiz()->property("busy").toBool();
                },
                20000)) {
            std::fprintf(stderr, "the summary did not open\n");
            return 1;
        }
        // From the cover on: pages, cross-fades, counters and the segments.
        const Tramo nuestro = medir();
        const int paginas = estado->pagina() + 1;

        qputenv("BANCO_TAMANO", QByteArray::number(w->width()) + 'x' + QByteArray::number(w->height()));
        const Tramo suelo = medirVentana(u"barra"_s);

        // The last page's clock runs out, then nothing should move.
        estado->ir(estado->total() - 1);
        if (!esperarQue([&] { return estado->reloj() == EstadoHistorias::Detenido; },
                LogicaResumen::kDuracionPagina + 10000)) {
            std::fprintf(stderr, "the last page never stopped\n");
            return 1;
        }
        esperarMs(2500);
        const qint64 t0 = banco::ahoraUs();
        const qint64 a0 = banco::cpuNs(QCoreApplication::applicationPid());
        esperarMs(5000);
        const std::size_t quietos = _cuadros.desde(t0).size();
        const double cpuQuieto = double(banco::cpuNs(QCoreApplication::applicationPid()) - a0) / 1e6;

        std::printf("  summary running (%d pages shown):  %7.1f ms CPU, %4zu frames (%.2f ms a frame)\n",
            paginas, nuestro.cpuMs, nuestro.cuadros, nuestro.porCuadro());
        std::printf("  bare window animating the bar:      %7.1f ms CPU, %4zu frames (%.2f ms a frame)\n",
            suelo.cpuMs, suelo.cuadros, suelo.porCuadro());
        if (suelo.cpuMs > 0)
            std::printf("  ratio: %.2f  (goal <= 1.50)\n", nuestro.cpuMs / suelo.cpuMs);
        std::printf("  after the last page stopped: %zu frames and %.1f ms CPU in 5 s  (goal: 0 frames)\n",
            quietos, cpuQuieto);
        return 0;
    }

    int reproduccion()
    {
        if (!arrancar())
            return 1;
        const std::optional<Song> cancion = sonar();
        if (!cancion)
            return 1;
        MusicHandler &h = MusicHandler::i();
        const auto p0 = h.posicion();
        const Tramo nuestro = medir();
        const double avance = double((h.posicion() - p0).count()) / 1000;

        if (QStandardPaths::findExecutable(u"mpv"_s).isEmpty()) {
            std::printf("CPU time over 20 s of playback: program %.1f ms (%zu frames); mpv is not installed, "
                        "no peer figure (apt-get install mpv)\n",
                nuestro.cpuMs, nuestro.cuadros);
            return 0;
        }
        const double suyo = cpuMpv(*cancion);
        std::printf("CPU time over 20 s of playback with the home screen shown (%s scene graph, window "
                    "%dx%d, position advanced %.1f s)\n",
            qPrintable(nombreGrafo()), _v.width(), _v.height(), avance);
        std::printf("  program: %.1f ms (%zu frames drawn)\n  mpv --no-video --ao=null: %.1f ms\n",
            nuestro.cpuMs, nuestro.cuadros, suyo);
        std::printf(
            "  ratio: %.2f  (goal <= 1.50; <= 1.20 on the software scene graph)\n", nuestro.cpuMs / suyo);
        return 0;
    }

    int coleccion()
    {
        if (!arrancar())
            return 1;
        // Every song of the catalogue, as a home section hands its list over.
        QVariantList canciones;
        for (qint64 pagina = 1; canciones.size() < 5000; ++pagina) {
            FiltroCanciones f;
            f.pagina = pagina;
            auto tarea = Api::i().canciones(500, f);
            const auto r = pruebas::esperar(std::move(tarea));
            if (r.songs.isEmpty())
                break;
            for (const Song &c : r.songs)
                canciones.append(QVariant::fromValue(c));
        }
        if (canciones.size() < 5000) {
            std::fprintf(stderr, "the service gave %lld songs\n", qlonglong(canciones.size()));
            return 1;
        }

        const auto nuestra = medirLista(QJSValue(AppNav::vista(u"PantallaLista"_s).toString()),
            {{u"titulo"_s, u"Banco"_s}, {u"canciones"_s, canciones}, {u"color"_s, QColor(0x4D, 0x7C, 0xFF)}},
            u"listaColeccion"_s);
        AppNav::desapilar(AppNav::i().actual());
        esperarMs(1000);

        // The floor: a plain ListView of as many rows of two texts, as tall as ours.
        QQmlComponent plano(_v.engine());
        plano.setData(
            QByteArrayLiteral(
                "import QtQuick\n"
                "Rectangle { color: '#07080D'; property int filas: 0; property real alto: 56\n"
                "  ListView { objectName: 'listaPlana'; anchors.fill: parent; model: parent.filas; "
                "reuseItems: true\n"
                "    delegate: Item { required property int index; width: ListView.view.width; height: "
                "ListView.view.parent.alto\n"
                "      Text { x: 16; y: 8; text: 'Canción ' + index; color: 'white'; font.pixelSize: 15 }\n"
                "      Text { x: 16; y: 30; text: 'Artista ' + index; color: '#8E97AA'; font.pixelSize: 13 } "
                "} } }\n"),
            QUrl(u"qrc:/banco/Plano.qml"_s));
        if (!plano.isReady()) {
            std::fprintf(stderr, "%s\n", qPrintable(plano.errorString()));
            return 1;
        }
        const auto suelo = medirLista(_v.engine()->newQObject(&plano),
            {{u"filas"_s, canciones.size()}, {u"alto"_s, nuestra.altoFila}}, u"listaPlana"_s);
        QQmlEngine::setObjectOwnership(&plano, QQmlEngine::CppOwnership);

        std::printf("A list of %lld songs (PantallaLista), beside a plain ListView of as many rows\n",
            qlonglong(canciones.size()));
        imprimirLista(nuestra, suelo, "", 150, "end to end");
        return 0;
    }

    int explorador()
    {
        if (!arrancar())
            return 1;
        QQuickItem *pila = AppNav::i().actual();
        QPointer<QQuickItem> pagina =
            AppNav::apilar(pila, QJSValue(AppNav::vista(u"PantallaExplorarPlaylists"_s).toString()), {});
        ExploradorPlaylists *e = nullptr;
        QQuickItem *rejilla = nullptr;
        if (!esperarQue(
                [&] {
                    e = pagina ? pagina->findChild<ExploradorPlaylists *>() : nullptr;
                    rejilla = pagina ? porNombre(pagina, u"rejillaPlaylists"_s) : nullptr;
                    return e && rejilla && e->paginas() >= 1 && !e->cargando();
                },
                20000)) {
            std::fprintf(stderr, "the explorer never showed its first page\n");
            return 1;
        }
        // The first page's pictures decoded, the transition over.
        esperarMs(3000);
        const qint64 yo = QCoreApplication::applicationPid();
        const double pss0 = double(banco::pssKiB(yo)) / 1024,
                     anon0 = double(banco::pssKiB(yo, "Pss_Anon")) / 1024;
        const int tarjetas0 = int(e->modelo()->playlists().size());

        const Lista nuestra = desplazar(rejilla, [&] { return e->fin() && !e->cargando(); });
        esperarMs(3000);
        const double pss1 = double(banco::pssKiB(yo)) / 1024,
                     anon1 = double(banco::pssKiB(yo, "Pss_Anon")) / 1024;
        const int tarjetas = int(e->modelo()->playlists().size());
        const int paginas = e->paginas();
        // Pictures no card shows any more leave Qt's picture cache 30 s after
        // their last use: the memory once that has happened.
        esperarMs(32000);
        const double pss2 = double(banco::pssKiB(yo)) / 1024,
                     anon2 = double(banco::pssKiB(yo, "Pss_Anon")) / 1024;
        // What one card's pictures are decoded: a 150-pixel cover or four 75-pixel cells.
        const double porImagen = 4.0 * 150 * 150 / 1024;
        AppNav::desapilar(pila);
        esperarMs(1000);

        // The floor: a plain GridView of as many cells of two texts.
        QQmlComponent plano(_v.engine());
        plano.setData(
            QByteArrayLiteral(
                "import QtQuick\n"
                "Rectangle { color: '#07080D'; property int celdas: 0\n"
                "  GridView { objectName: 'rejillaPlana'; anchors.fill: parent; model: parent.celdas; "
                "reuseItems: true\n"
                "    cellWidth: Math.floor(width / Math.max(2, Math.floor(width / 176))); cellHeight: "
                "Math.floor(cellWidth / 0.74)\n"
                "    delegate: Item { required property int index; width: GridView.view.cellWidth; height: "
                "GridView.view.cellHeight\n"
                "      Rectangle { x: 8; y: 8; width: 150; height: 150; radius: 8; color: '#212533' }\n"
                "      Text { x: 8; y: 168; text: 'Playlist ' + index; color: 'white'; font.pixelSize: 14 }\n"
                "      Text { x: 8; y: 188; text: 'alguien · ' + index + ' canciones'; color: '#8E97AA'; "
                "font.pixelSize: 13 } } } }\n"),
            QUrl(u"qrc:/banco/RejillaPlana.qml"_s));
        if (!plano.isReady()) {
            std::fprintf(stderr, "%s\n", qPrintable(plano.errorString()));
            return 1;
        }
        QQmlEngine::setObjectOwnership(&plano, QQmlEngine::CppOwnership);
        QPointer<QQuickItem> paginaPlana =
            AppNav::apilar(pila, _v.engine()->newQObject(&plano), {{u"celdas"_s, tarjetas}});
        QQuickItem *rejillaPlana = nullptr;
        esperarQue(
            [&] { return paginaPlana && (rejillaPlana = porNombre(paginaPlana, u"rejillaPlana"_s)); }, 10000);
        esperarMs(1500);
        if (!rejillaPlana)
            return 1;
        const Lista suelo = desplazar(rejillaPlana, [] { return true; });

        std::printf("The playlist explorer scrolled through %d playlists (%d pages), beside a plain GridView "
                    "of as many cells\n",
            tarjetas, paginas);
        imprimirCuadros("scrolling", nuestra, suelo);
        const double porTarjeta = (pss1 - pss0) * 1024 / std::max(1, tarjetas - tarjetas0);
        std::printf("  Pss first page %.1f MiB (anonymous %.1f), last page %.1f MiB (anonymous %.1f): %+.1f "
                    "MiB for %d more cards, "
                    "%.1f KiB a card beside %.1f KiB of one card's decoded pictures (ratio %.2f)  (goal: the "
                    "pictures only)\n",
            pss0, anon0, pss1, anon1, pss1 - pss0, tarjetas - tarjetas0, porTarjeta, porImagen,
            porTarjeta / porImagen);
        const double asentado = (pss2 - pss0) * 1024 / std::max(1, tarjetas - tarjetas0);
        std::printf("  32 s later (the picture cache expired): %.1f MiB (anonymous %.1f), %.1f KiB a card "
                    "(ratio %.2f)\n",
            pss2, anon2, asentado, asentado / porImagen);
        // File-backed Pss moves with what other processes map: anonymous is the one to follow.
        const double anonimo = (anon2 - anon0) * 1024 / std::max(1, tarjetas - tarjetas0);
        std::printf(
            "  anonymous memory a card: %.1f KiB beside %.1f KiB of its decoded pictures (ratio %.2f)\n",
            anonimo, porImagen, anonimo / porImagen);
        std::fflush(stdout);
        // The page goes before the component it was made from.
        AppNav::desapilar(pila);
        esperarMs(1000);
        return 0;
    }

    int chat()
    {
        if (!arrancar())
            return 1;
        const QJSValue pantalla(AppNav::vista(u"PantallaComunidad"_s).toString());
        const auto nuestra = medirLista(pantalla, {}, u"listaChat"_s, true);
        QQuickItem *lista = porNombre(AppNav::i().actual(), u"listaChat"_s);
        const int mensajes = lista ? lista->property("count").toInt() : 0;
        const double altoMedio =
            lista && mensajes > 0 ? lista->property("contentHeight").toReal() / mensajes : 70;
        AppNav::desapilar(AppNav::i().actual());
        esperarMs(1000);
        if (mensajes < 2000) {
            std::fprintf(stderr, "the chat showed %d messages\n", mensajes);
            return 1;
        }

        // The floor: a plain ListView of as many rows of two texts, laid out
        // from the bottom as the chat is, at the chat's mean row height.
        QQmlComponent plano(_v.engine());
        plano.setData(
            QByteArrayLiteral(
                "import QtQuick\n"
                "Rectangle { color: '#07080D'; property int filas: 0; property real alto: 70\n"
                "  ListView { objectName: 'listaPlana'; anchors.fill: parent; model: parent.filas; "
                "reuseItems: true\n"
                "    verticalLayoutDirection: ListView.BottomToTop\n"
                "    delegate: Item { required property int index; width: ListView.view.width; height: "
                "ListView.view.parent.alto\n"
                "      Text { x: 64; y: 10; text: 'Autor ' + index; color: '#8FB3FF'; font.pixelSize: 13 }\n"
                "      Text { x: 64; y: 30; text: 'Mensaje ' + index; color: 'white'; font.pixelSize: 15 } } "
                "} }\n"),
            QUrl(u"qrc:/banco/PlanoChat.qml"_s));
        if (!plano.isReady()) {
            std::fprintf(stderr, "%s\n", qPrintable(plano.errorString()));
            return 1;
        }
        const auto suelo = medirLista(_v.engine()->newQObject(&plano),
            {{u"filas"_s, mensajes}, {u"alto"_s, altoMedio}}, u"listaPlana"_s, true);
        QQmlEngine::setObjectOwnership(&plano, QQmlEngine::CppOwnership);

        std::printf(
            "A community chat of %d messages (PantallaComunidad), beside a plain ListView of as many rows\n",
            mensajes);
        imprimirLista(nuestra, suelo, ", the full load included", 200, "from the newest to the oldest");
        return 0;
    }

    int reposoChat()
    {
        if (!arrancar())
            return 1;
        const qint64 pid = QCoreApplication::applicationPid();
        auto medir = [&](double &ms, std::size_t &cuadros) {
            const qint64 t0 = banco::ahoraUs();
            const qint64 a0 = banco::cpuNs(pid);
            esperarMs(60000);
            ms = double(banco::cpuNs(pid) - a0) / 1e6;
            cuadros = _cuadros.desde(t0).size();
        };
        double inicio = 0, chat = 0;
        std::size_t cuadrosInicio = 0, cuadrosChat = 0;
        // Both tabs get the same time to settle after they show.
        esperarMs(10000);
        medir(inicio, cuadrosInicio);
        AppNav::i().cambiarPestana(4);
        if (!esperarQue(
                [this] {
                    QQuickItem *l = porNombre(_v.rootObject(), u"listaChat"_s);
                    return l && l->isVisible() && l->property("count").toInt() > 0;
                },
                20000)) {
            std::fprintf(stderr, "the chat never showed its messages\n");
            return 1;
        }
        // Past the opening: the live mark's pulses and the avatars' loading.
        esperarMs(10000);
        const int antes = _demo.peticiones(u"/api/v1/chat"_s);
        medir(chat, cuadrosChat);
        const int sondeos = _demo.peticiones(u"/api/v1/chat"_s) - antes;
        std::printf("CPU time over 60 s with the chat tab shown and idle, beside the home tab\n");
        std::printf("  chat: %.1f ms (%zu frames drawn, %d polls)\n  home: %.1f ms (%zu frames drawn)\n",
            chat, cuadrosChat, sondeos, inicio, cuadrosInicio);
        if (inicio > 0)
            std::printf("  ratio: %.2f, difference %.1f ms  (goal <= 1.20)\n", chat / inicio, chat - inicio);
        return 0;
    }

private:
    static constexpr double paso = 120;

    struct Lista {
        double abrirMs = 0;
        double crearMs = 0; // of which building the page, before its first frame
        double altoFila = 56;
        std::vector<double> intervalos;
    };

    // The two lines a list benchmark prints: opening, then scrolling, ours
    // beside the plain list's.
    static void imprimirLista(
        const Lista &nuestra, const Lista &suelo, const char *carga, int metaAbrirMs, const char *recorrido)
    {
        std::printf("  open to first frame showing it%s (median of 5): %.1f ms beside %.1f ms (building the "
                    "page %.1f beside %.1f)  (goal <= %d ms)\n",
            carga, nuestra.abrirMs, suelo.abrirMs, nuestra.crearMs, suelo.crearMs, metaAbrirMs);
        imprimirCuadros(("scrolling " + std::string(recorrido)).c_str(), nuestra, suelo);
    }

    // The frames of a scroll, ours beside the plain view's.
    static void imprimirCuadros(const char *que, const Lista &nuestra, const Lista &suelo)
    {
        std::printf("  %s, %.0f px a frame: %zu frames, median %.1f ms beside %.1f ms, "
                    "99th percentile %.1f beside %.1f, worst %.1f beside %.1f, over 32 ms: %d beside %d  "
                    "(goal: none over 32 ms)\n",
            que, paso, nuestra.intervalos.size(), banco::mediana(nuestra.intervalos),
            banco::mediana(suelo.intervalos), percentil(nuestra.intervalos, 0.99),
            percentil(suelo.intervalos, 0.99), percentil(nuestra.intervalos, 1),
            percentil(suelo.intervalos, 1), sobre(nuestra.intervalos, 32), sobre(suelo.intervalos, 32));
    }

    // Opens the page on the current tab and waits for the first frame that
    // shows its list with rows; then scrolls it to the end a step a frame
    // (`haciaArriba`: to the start, for a list laid out bottom to top).
    Lista medirLista(const QJSValue &pantalla, const QVariantMap &propiedades, const QString &nombreLista,
        bool haciaArriba = false)
    {
        Lista r;
        QQuickItem *pila = AppNav::i().actual();
        QQuickItem *lista = nullptr;
        // Five openings, the median quoted; the last one stays for scrolling.
        std::vector<double> abrir, crear;
        for (int vez = 0; vez < 5; ++vez) {
            if (vez > 0) {
                AppNav::desapilar(pila);
                esperarMs(700);
            }
            const qint64 t0 = banco::ahoraUs();
            QPointer<QQuickItem> pagina = AppNav::apilar(pila, pantalla, propiedades);
            crear.push_back(double(banco::ahoraUs() - t0) / 1000);
            lista = nullptr;
            qint64 tCuadro = -1;
            // Each swap is checked on the GUI thread once it is queued there;
            // swaps still queued after this opening die with the receiver
            // instead of reaching locals of a later one.
            QObject receptor;
            QMetaObject::Connection c = QObject::connect(
                &_v, &QQuickWindow::frameSwapped, &receptor,
                [&] {
                    if (tCuadro >= 0 || !pagina)
                        return;
                    if (!lista)
                        lista = porNombre(pagina, nombreLista);
                    if (lista && lista->isVisible() && lista->property("count").toInt() > 0
                        && descendientes(lista).size() > 8) {
                        const auto cuadros = _cuadros.desde(t0);
                        if (!cuadros.empty())
                            tCuadro = cuadros.back();
                    }
                },
                Qt::QueuedConnection);
            esperarQue([&] { return tCuadro >= 0; }, 20000);
            QObject::disconnect(c);
            if (!lista)
                return r;
            abrir.push_back(double(tCuadro - t0) / 1000);
        }
        r.abrirMs = banco::mediana(abrir);
        r.crearMs = banco::mediana(crear);
        // Let the page's enter transition end.
        esperarMs(800);
        if (QQuickItem *fila = lista->property("contentItem").value<QQuickItem *>()) {
            for (QQuickItem *h : fila->childItems()) {
                if (h->height() > 20 && h->height() < 200) {
                    r.altoFila = h->height();
                    break;
                }
            }
        }

        const qint64 t1 = banco::ahoraUs();
        bool fin = false;
        QObject receptor; // as above: no queued swap outlives this frame
        const QMetaObject::Connection c = QObject::connect(
            &_v, &QQuickWindow::frameSwapped, &receptor,
            [&] {
                const qreal y = lista->property("contentY").toReal();
                if (haciaArriba) {
                    const qreal minimo =
                        lista->property("originY").toReal() - lista->property("topMargin").toReal();
                    if (y <= minimo) {
                        fin = true;
                        return;
                    }
                    lista->setProperty("contentY", std::max<qreal>(minimo, y - paso));
                    return;
                }
                const qreal maximo = lista->property("contentHeight").toReal()
                    + lista->property("originY").toReal() - lista->height();
                if (y >= maximo) {
                    fin = true;
                    return;
                }
                lista->setProperty("contentY", std::min<qreal>(maximo, y + paso));
            },
            Qt::QueuedConnection);
        lista->setProperty("contentY", lista->property("contentY").toReal() + (haciaArriba ? -1 : 1));
        esperarQue([&] { return fin; }, 600000);
        QObject::disconnect(c);
        const auto cuadros = _cuadros.desde(t1);
        for (std::size_t i = 1; i < cuadros.size(); ++i)
            r.intervalos.push_back(double(cuadros[i] - cuadros[i - 1]) / 1000);
        return r;
    }

    // Scrolls a view to its end a step a frame, also while it grows, until
    // `hecho` says nothing more will come; the intervals between its frames.
    Lista desplazar(QQuickItem *vista, const std::function<bool()> &hecho)
    {
        Lista r;
        const qint64 t1 = banco::ahoraUs();
        bool fin = false, alterno = false;
        // Swaps already queued when the scroll ends must not reach this
        // frame's locals: they die with the receiver.
        QObject receptor;
        const QMetaObject::Connection c = QObject::connect(
            &_v, &QQuickWindow::frameSwapped, &receptor,
            [&] {
                const qreal maximo = vista->property("contentHeight").toReal()
                    + vista->property("originY").toReal() - vista->height();
                const qreal y = vista->property("contentY").toReal();
                if (y >= maximo - 1.5) {
                    alterno = !alterno;
                    if (hecho())
                        fin = true;
                    else // waiting for the next page: a pixel up and down keeps the frames coming
                        vista->setProperty("contentY", alterno ? maximo - 1 : maximo);
                    return;
                }
                vista->setProperty("contentY", std::min<qreal>(maximo, y + paso));
            },
            Qt::QueuedConnection);
        vista->setProperty("contentY", vista->property("contentY").toReal() + 1);
        esperarQue([&] { return fin; }, 600000);
        QObject::disconnect(c);
        const auto cuadros = _cuadros.desde(t1);
        for (std::size_t i = 1; i < cuadros.size(); ++i)
            r.intervalos.push_back(double(cuadros[i] - cuadros[i - 1]) / 1000);
        return r;
    }

    QQuickView &_v;
    pruebas::ServicioDemo &_demo;
    Cuadros _cuadros;
    std::unique_ptr<QCoro::Task<>> _arranque;
    std::unique_ptr<QCoro::Task<>> _sonando;
    std::unique_ptr<QCoro::Task<>> _reproductor;
    std::unique_ptr<QCoro::Task<>> _sesion;
};

// Runs `memoria` and `reproduccion` in children on both scene graphs and
// three window sizes, printing what each reports.
int grafos(const QString &programa)
{
    const QStringList tamanos {u"1600x1000"_s, u"1920x1080"_s, u"3840x2160"_s};
    for (const QString &tamano : tamanos) {
        for (const bool software : {true, false}) {
            for (const QString &modo : {u"memoria"_s, u"reproduccion"_s}) {
                QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
                e.insert(u"BANCO_TAMANO"_s, tamano);
                e.remove(u"QT_QUICK_BACKEND"_s);
                e.remove(u"QSG_RHI_BACKEND"_s);
                if (software)
                    e.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
                else
                    e.insert(u"QSG_RHI_BACKEND"_s, u"opengl"_s);
                QProcess p;
                p.setProcessEnvironment(e);
                p.setProcessChannelMode(QProcess::SeparateChannels);
                p.setStandardErrorFile(QProcess::nullDevice());
                p.start(programa, {modo});
                p.waitForFinished(300000);
                std::printf("%s", p.readAllStandardOutput().constData());
                std::fflush(stdout);
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QString modo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QStringList modos {u"memoria"_s, u"reposo"_s, u"coleccion"_s, u"reproduccion"_s, u"explorador"_s,
        u"pantalla"_s, u"chat"_s, u"reposo_chat"_s, u"resumen"_s, u"grafos"_s};
    if (!modos.contains(modo)) {
        std::fprintf(stderr,
            "usage: bench_programa "
            "memoria|reposo|coleccion|reproduccion|explorador|pantalla|chat|reposo_chat|resumen|grafos\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("BRISALUMEN_DEMO"))
        qputenv("BRISALUMEN_DEMO", BANCO_DEMO);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (modo == u"grafos"_s)
        return grafos(QCoreApplication::applicationFilePath());
    // As the program chooses it (without its later check in a child, whose
    // CPU would count as mpv's).
    bl::ponerDatosPaquete();
    bl::grafo::elegir();
    const QStringList otros = modo == u"explorador"_s ? QStringList {u"--playlists"_s, u"500"_s}
        : modo == u"chat"_s ? QStringList {u"--mensajes-chat"_s, u"2000"_s, u"--chat-ultimos"_s, u"2000"_s}
                            : QStringList();
    pruebas::ServicioDemo demo(1, modo == u"coleccion"_s ? 5000 : 300, QString(), otros);
    if (!demo.enMarcha()) {
        std::fprintf(stderr, "demo service: %s\n", qPrintable(demo.error()));
        return 1;
    }
    Api::i().setOrigen(demo.origen());

    // As the host builds it.
    QQuickView ventana;
    ventana.setTitle(u"Brisalumen Music"_s);
    ventana.setGeometry(10, 10, 1280, 720);
    Banco b(ventana, demo);
    if (modo == u"memoria"_s)
        return b.memoria();
    if (modo == u"reposo"_s)
        return b.reposo();
    if (modo == u"coleccion"_s)
        return b.coleccion();
    if (modo == u"explorador"_s)
        return b.explorador();
    if (modo == u"pantalla"_s)
        return b.pantalla();
    if (modo == u"chat"_s)
        return b.chat();
    if (modo == u"reposo_chat"_s)
        return b.reposoChat();
    if (modo == u"resumen"_s)
        return b.resumen();
    return b.reproduccion();
}
