#include "main.h"

#include "arranque_log.h"
#include "audio/handler/music_handler.h"
#include "audio/handler/servicio_api.h"
#include "audio/reproductor.h"
#include "audio/sesion_medios.h"
#include "aviso_primer_cuadro.h"
#include "downloads/downloads.h"
#include "prefs/preferencias.h"
#include "recursos.h"
#include "registro.h"
#include "session/session.h"
#include "theme/red_imagenes.h"
#include "ui/intro/preparacion_intro.h"
#include "ui/nav/app_nav.h"
#include "ui/shell/estado_shell.h"
#include "ventana/gestor_ventana.h"
#include "ventana/grafo_escena.h"
#include "ventana/ventana_guardada.h"

#include <QCoroFuture>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>
#include <QtConcurrent>

#include <clocale>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace brisalumen {

void elegirGrafoEscena()
{
    // The finding of an earlier run is in the local state, named after the package.
    bl::ponerDatosPaquete();
    const bl::grafo::Decision d = bl::grafo::elegir();
    if (!d.revisarDespues)
        return;
    // Well after start-up, so the check never competes with the first frames.
    QTimer::singleShot(std::chrono::seconds(30), qApp,
        [] { bl::grafo::revisarEnSegundoPlano(QCoreApplication::applicationFilePath()); });
}

int sondearGl()
{
    std::printf("%s\n", bl::grafo::sondearRenderizador().toUtf8().constData());
    std::fflush(stdout);
    return 0;
}

QCoro::Task<> main(
    QQuickView &ventana, QStringList argumentos, std::function<std::unique_ptr<Reproductor>()> reproductor)
{
    Q_UNUSED(argumentos);
    QPointer<QQuickView> v = &ventana;
    // Pictures stay out of the scene graph's shared atlas texture. Covers
    // and avatars are pictures of their own made in C++ (never atlased), so
    // an atlas would hold only the few plain Images, at 8 MiB for this
    // window's size, in the process itself under a software renderer. Read
    // when the window first renders; a value set by hand wins.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_SIZE_LIMIT"))
        qputenv("QSG_ATLAS_SIZE_LIMIT", "1");
    avisarPrimerCuadro(ventana);

    // The root view's QML starts loading on the engine's loader thread, and
    // the fonts on a worker, while the services start: each wait below lets
    // the event loop serve the loader.
    QQmlEngine *motor = ventana.engine();
    // Pictures: Referer for the service's covers, and an on-disk cache.
    static bl::FabricaRedImagenes fabricaRed;
    motor->setNetworkAccessManagerFactory(&fabricaRed);
    motor->addImportPath(u"qrc:/"_s);
    const QUrl raiz(u"qrc:/Brisalumen/BrisalumenMusic.qml"_s);
    QPointer<QQmlComponent> precarga = new QQmlComponent(motor, raiz, QQmlComponent::Asynchronous, motor);
    QFuture<bool> fuentes = QtConcurrent::run(bl::registrarFuentes);

    // The platform sides of the services, before anything uses them.
    co_await bl::registrarServicios();
    if (!v)
        co_return;

    // The settings come first: the start tab and the window depend on them.
    Preferencias &prefs = Preferencias::i();
    co_await prefs.cargar();
    if (!v)
        co_return;
    // Already clamped to 0-4.
    AppNav::i().setPestana(prefs.pestanaInicial());

    // Audio back-end: libmpv parses numbers with the C locale only.
    std::setlocale(LC_NUMERIC, "C");

    // The UI font, before the window can show: from here on nothing waits
    // until the root view is set, so its first frame is the start screen's.
    co_await fuentes;
    if (!v)
        co_return;
    bl::usarFuenteBase();

    // Window manager, then the window options, then the show step, which
    // runs on while the rest of the sequence goes on.
    GestorVentana &gestor = GestorVentana::i();
    gestor.iniciar(&ventana);
    const VentanaGuardada guardada = co_await VentanaGuardada::leer();
    if (!v)
        co_return;
    GestorVentana::Opciones opciones;
    opciones.tamano = guardada.tamano.toSize();
    opciones.titulo = u"Brisalumen Music"_s;
    gestor.prepararVentana(opciones);
    auto mostrar = gestor.mostrar(prefs.abrirMaximizada() || guardada.maximizada);

    // The shared objects, alive for the whole run: the downloads store, then
    // the playback handler inside its registration with the media session.
    auto *descargas = new Downloads(qApp);
    MusicHandler *handler = sesion_medios::registrar(
        [descargas, reproductor] {
            return new MusicHandler(
                *descargas, reproductor ? reproductor() : nullptr, Reloj::sistema(), servicioApi(), qApp);
        },
        reproducirEnlace);
    // A counted listen goes into the local history.
    handler->alEscuchar = [](const Song &cancion) { Preferencias::i().apuntarEscucha(cancion); };
    // The start screen loads through them; the shell drives the handler.
    PreparacionIntro::setPasosPorDefecto(
        [descargas, handler] { return PreparacionIntro::pasosDe(*descargas, *handler); });
    EstadoShell::usarHandler(handler);
    // The signed-in user's state; the start screen reads the stored sign-in.
    Session &sesion = Session::i();
    // Every change of the session re-publishes the playback state.
    QObject::connect(&sesion, &Session::changed, handler, [handler] { handler->refrescarControles(); });
    // A new favourite is downloaded when the setting asks for it; a failed
    // download simply leaves the song undownloaded.
    sesion.alNuevaFavorita = [descargas](const Song &cancion) {
        if (!Preferencias::i().descargarFavoritas())
            return;
        [](Downloads *d, Song c) -> QCoro::Task<> {
            try {
                co_await d->descargar(std::move(c));
            } catch (...) {
            }
        }(descargas, cancion);
    };

    // The user interface: the root view fills the window (its types are
    // those loading since the start).
    ventana.setResizeMode(QQuickView::SizeRootObjectToView);
    ventana.setSource(raiz);
    delete precarga;
    if (ventana.status() == QQuickView::Error) {
        for (const QQmlError &e : ventana.errors())
            qCCritical(lcArranque).noquote() << e.toString();
    }
    // The shell schedules the geometry saves; none while the window is the
    // mini player.
    GuardadoVentana::i().setModoMini([] { return AppNav::i().modoMini(); });

    co_await std::move(mostrar);
}

} // namespace brisalumen
