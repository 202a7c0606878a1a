/*
 * Connects the shell's QML view to navigation, playback and the window. Keys enter through tecla,
 * which gathers the current facts, lets teclas::decidir choose and hands the decision to ejecutar;
 * pointer presses enter through an application-wide event filter and puntero. Setting the view
 * attaches the shell to its window, which starts the geometry tracking, the title, the what's-new
 * check and the update timer. What the shell can't do itself it asks of the views by signal. The
 * playback handler is shared through a static pointer and has to be set before a shell is made,
 * because its signals are connected only in the constructor.
 */
#include "estado_shell.h"

#include "actualizaciones/actualizaciones.h"
#include "audio/handler/music_handler.h"
#include "prefs/preferencias.h"
#include "ui/atajos/tablas_ayuda.h"
#include "ui/nav/app_nav.h"
#include "ventana/gestor_ventana.h"
#include "ventana/ventana_guardada.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTabletEvent>
#include <QTouchEvent>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The same bits as Qt::BackButton and Qt::ForwardButton, tested against the mask of pressed
// buttons.
constexpr int botonAtras = 0x08;
constexpr int botonAdelante = 0x10;
// Returned by reference so the setter can replace it. The constructor copies the value into its
// timer, so a later change affects only shells made afterwards.
std::chrono::milliseconds &retrasoActualizacion()
{
    static std::chrono::milliseconds r = std::chrono::seconds(6);
    return r;
}

// The version what's new compares and how long after the first frame it
// waits; tests change both.
QString &versionNovedades()
{
    static QString v;
    return v;
}
std::chrono::milliseconds &retrasoNovedades()
{
    static std::chrono::milliseconds r = std::chrono::seconds(2);
    return r;
}

// A QPointer does not own the handler and turns null when the handler is destroyed, which is why
// each use checks it.
QPointer<MusicHandler> &handlerUsado()
{
    static QPointer<MusicHandler> h;
    return h;
}

// Starts a handler operation without waiting for it.
void lanzar(QCoro::Task<> t)
{
    // Dropping a QCoro task does not cancel its coroutine; the operation goes on by itself and its
    // result is ignored.
    Q_UNUSED(t);
}

} // namespace

void EstadoShell::setNovedades(const QString &version, std::chrono::milliseconds retraso)
{
    versionNovedades() = version;
    retrasoNovedades() = retraso;
}

void EstadoShell::usarHandler(MusicHandler *h)
{
    handlerUsado() = h;
}

MusicHandler *EstadoShell::handler()
{
    return handlerUsado();
}

void EstadoShell::setRetrasoActualizacion(std::chrono::milliseconds retraso)
{
    retrasoActualizacion() = retraso;
}

EstadoShell::EstadoShell(QObject *padre) : QObject(padre)
{
    // The timer is only prepared here. It starts once the view has a window.
    _seguirHandler();
    _actualizacion.setSingleShot(true);
    _actualizacion.setInterval(retrasoActualizacion());
    connect(&_actualizacion, &QTimer::timeout, this, &EstadoShell::buscarActualizacion);
}

EstadoShell::~EstadoShell()
{
    // ~QObject would also cut these connections, but only after the members are gone. Cutting them
    // here keeps a late signal from running a slot on destroyed members.
    for (const auto &c : std::as_const(_conexionesVentana))
        disconnect(c);
    for (const auto &c : std::as_const(_conexionesHandler))
        disconnect(c);
    // The application object may already be gone when the shell is destroyed at exit.
    if (qApp)
        qApp->removeEventFilter(this);
}

void EstadoShell::_seguirHandler()
{
    MusicHandler *h = handler();
    if (!h)
        return;
    _conexionesHandler << connect(h, &MusicHandler::mensajes, this, [this](const QString &t) {
        // A shell whose view is hidden drops the notice instead of showing it later.
        if (_vista && _vista->isVisible())
            Q_EMIT mensaje(t);
    });
    _conexionesHandler << connect(h, &MusicHandler::indiceChanged, this, &EstadoShell::titularVentana);
    // Emitted for each change of song, even when hayCancion stays true.
    _conexionesHandler << connect(h, &MusicHandler::actualChanged, this, [this] {
        titularVentana();
        Q_EMIT hayCancionChanged();
    });
}

bool EstadoShell::eventFilter(QObject *objeto, QEvent *evento)
{
    // The global pointer route: every pointer-down in the window, whatever
    // page is on top; the event goes on to its target untouched. It watches
    // the application, not the window: the first press after a sheet closed
    // never reached a filter on the window.
    if (objeto != _ventana)
        return QObject::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        // F1 opens the help from anywhere: a page or a dialog above the
        // shell keeps the keys from it otherwise.
        auto *e = static_cast<QKeyEvent *>(evento);
        // Shift+F1 still passes. The result of tecla is returned, so a consumed F1 does not go on
        // to its target.
        if (e->key() == Qt::Key_F1
            && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)))
            return tecla(e->key(), int(e->modifiers()), e->isAutoRepeat());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress: {
        auto *e = static_cast<QPointerEvent *>(evento);
        if (!e->points().isEmpty()) {
            // Only a mouse press carries buttons; touch and tablet send 0, so they can't trigger
            // the back or forward buttons in puntero. An event without a device counts as a mouse.
            const auto tipo = e->device() ? int(e->device()->type()) : int(QInputDevice::DeviceType::Mouse);
            const int botones = evento->type() == QEvent::MouseButtonPress
                ? int(static_cast<QMouseEvent *>(evento)->buttons())
                : 0;
            puntero(e->points().first().scenePosition(), tipo, botones);
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

void EstadoShell::setPanel(const QString &p)
{
    // Any other name closes the panel, so _panel only ever holds "", "letra" or "cola".
    const QString valor = (p == u"letra"_s || p == u"cola"_s) ? p : QString();
    if (valor == _panel)
        return;
    _panel = valor;
    Q_EMIT panelChanged();
}

void EstadoShell::setVista(QQuickItem *v)
{
    if (v == _vista)
        return;
    _vista = v;
    Q_EMIT vistaChanged();
    for (const auto &c : std::as_const(_conexionesVentana))
        disconnect(c);
    _conexionesVentana.clear();
    if (!v)
        return;
    // Runs for the current window and again whenever the view moves to another. The old window's
    // connections go first, so geometry changes are followed for one window at a time. A null
    // window just leaves the shell detached.
    auto alVentana = [this](QQuickWindow *w) {
        for (const auto &c : std::as_const(_conexionesVentana))
            disconnect(c);
        _conexionesVentana.clear();
        _ventana = w;
        if (!w)
            return;
        // Installing the same filter again only moves it to the front, so a second window doesn't
        // make events arrive twice.
        qApp->installEventFilter(this);
        // Window events that the saved geometry follows.
        _conexionesVentana << connect(w, &QWindow::widthChanged, this, &EstadoShell::_alCambiarVentana);
        _conexionesVentana << connect(w, &QWindow::heightChanged, this, &EstadoShell::_alCambiarVentana);
        _conexionesVentana << connect(w, &QWindow::windowStateChanged, this, &EstadoShell::_alCambiarVentana);
        _conexionesVentana << connect(
            &GestorVentana::i(), &GestorVentana::estadoChanged, this, &EstadoShell::_alCambiarVentana);
        // What's new waits for the shell's first frame.
        auto unaVez = std::make_shared<QMetaObject::Connection>();
        *unaVez = connect(w, &QQuickWindow::frameSwapped, this, [this, unaVez] {
            // Disconnecting first makes this run for one frame only. The handle is shared because
            // the lambda is copied into the connection before connect() has returned it.
            disconnect(*unaVez);
            _novedades();
        });
        titularVentana();
        // start() restarts a running countdown, so a window change during the wait counts from the
        // new window.
        _actualizacion.start();
    };
    connect(v, &QQuickItem::windowChanged, this, alVentana);
    // The view may already be in a window, in which case windowChanged would not report it.
    alVentana(v->window());
}

bool EstadoShell::hayCancion() const
{
    const MusicHandler *h = handler();
    return h && h->actual().has_value();
}

bool EstadoShell::escribiendo() const
{
    const QQuickWindow *w = _ventana ? _ventana.data() : (_vista ? _vista->window() : nullptr);
    // Focus can sit on a child of the field, so the parents are walked too. The check goes by
    // class name, which also matches derived types such as the TextField and TextArea of Qt Quick
    // Controls.
    for (QQuickItem *i = w ? w->activeFocusItem() : nullptr; i; i = i->parentItem()) {
        if (i->inherits("QQuickTextInput") || i->inherits("QQuickTextEdit"))
            return true;
    }
    return false;
}

// Only collects facts; the choice is made in teclas::decidir. The return value comes from the
// decision, not from whether an action ran.
bool EstadoShell::tecla(int tecla, int modificadores, bool repeticion, bool soltada)
{
    teclas::Hechos h;
    h.tecla = tecla;
    h.modificadores = Qt::KeyboardModifiers(modificadores);
    h.repeticion = repeticion;
    h.soltada = soltada;
    h.escribiendo = escribiendo();
    h.reproductorAbierto = AppNav::i().reproductorAbierto();
    h.panelAbierto = !_panel.isEmpty();
    h.hayCancion = hayCancion();
    const teclas::Decision d = teclas::decidir(h);
    if (d.accion != teclas::Accion::Ninguna)
        ejecutar(d);
    return d.consumida;
}

void EstadoShell::ejecutar(const teclas::Decision &d)
{
    using teclas::Accion;
    AppNav &nav = AppNav::i();
    // Used before a tab change, so that the new tab isn't left hidden under the full-screen
    // player.
    auto cerrarReproductor = [&nav] {
        if (nav.reproductorAbierto())
            nav.cerrarArribaRaiz();
    };
    switch (d.accion) {
    case Accion::Ninguna:
        break;
    case Accion::Ayuda:
        Q_EMIT pedirAyuda();
        break;
    case Accion::PantallaCompleta:
        // Full screen is left alone in mini mode.
        if (!nav.modoMini()) {
            GestorVentana &g = GestorVentana::i();
            g.setPantallaCompleta(!g.pantallaCompleta());
        }
        break;
    case Accion::CerrarRaiz:
        nav.cerrarArribaRaiz();
        break;
    case Accion::CerrarPanel:
        setPanel({});
        break;
    case Accion::Atras:
        atras();
        break;
    case Accion::Buscar: {
        cerrarReproductor();
        nav.setPestana(1);
        // The search field can take focus once its tab has been drawn; the
        // timer covers a window that draws nothing new.
        auto hecho = std::make_shared<bool>(false);
        auto pedir = [this, hecho] {
            // The frame and the timer both call this. The shared flag lets whichever comes first
            // send the signal and silences the other.
            if (std::exchange(*hecho, true))
                return;
            Q_EMIT pedirFocoBuscador();
        };
        if (_ventana) {
            auto unaVez = std::make_shared<QMetaObject::Connection>();
            *unaVez = connect(_ventana, &QQuickWindow::frameSwapped, this, [unaVez, pedir] {
                disconnect(*unaVez);
                pedir();
            });
            // Requests a frame, so frameSwapped can arrive even if the tab change alone would draw
            // nothing.
            _ventana->update();
        }
        QTimer::singleShot(100, this, pedir);
        break;
    }
    case Accion::Pestana:
        cerrarReproductor();
        nav.cambiarPestana(d.pestana);
        break;
    case Accion::Letra:
        // Pressing the shortcut of the open panel closes it; with "cola" open, it switches
        // straight to "letra".
        setPanel(_panel == u"letra"_s ? QString() : u"letra"_s);
        break;
    case Accion::Cola:
        setPanel(_panel == u"cola"_s ? QString() : u"cola"_s);
        break;
    case Accion::MeGusta:
        if (hayCancion())
            Q_EMIT pedirMeGusta();
        break;
    case Accion::Reproductor:
        Q_EMIT pedirReproductor();
        break;
    case Accion::Ajustes:
        Q_EMIT pedirAjustes();
        break;
    case Accion::ModoMini:
        Q_EMIT pedirModoMini();
        break;
    case Accion::BarraCompacta: {
        Preferencias &p = Preferencias::i();
        p.cambiarBarraCompacta(!p.barraCompacta());
        break;
    }
    case Accion::Aleatorio:
        // The handler is looked up for each command, and without one playback shortcuts do
        // nothing.
        if (MusicHandler *h = handler())
            h->alternarAleatorio();
        break;
    case Accion::Repetir:
        if (MusicHandler *h = handler())
            h->siguienteModoRepetir();
        break;
    case Accion::Alternar:
        if (MusicHandler *h = handler())
            lanzar(h->alternar());
        break;
    case Accion::Adelantar:
        if (MusicHandler *h = handler())
            lanzar(h->saltar(std::chrono::seconds(5)));
        break;
    case Accion::Retroceder:
        if (MusicHandler *h = handler())
            lanzar(h->saltar(std::chrono::seconds(-5)));
        break;
    case Accion::Silencio:
        if (MusicHandler *h = handler())
            lanzar(h->alternarSilencio());
        break;
    case Accion::Siguiente:
        if (MusicHandler *h = handler())
            lanzar(h->skipToNext());
        break;
    case Accion::Anterior:
        if (MusicHandler *h = handler())
            lanzar(h->skipToPrevious());
        break;
    case Accion::SubirVolumen:
        // A relative step from the current volume: 0.5 asks for 0.6 here and for 0.4 in the case
        // below.
        if (MusicHandler *h = handler())
            lanzar(h->cambiarVolumen(h->volumen() + 0.1));
        break;
    case Accion::BajarVolumen:
        if (MusicHandler *h = handler())
            lanzar(h->cambiarVolumen(h->volumen() - 0.1));
        break;
    }
    // Sent after the case has run. Playback operations started through lanzar may still be in
    // progress.
    Q_EMIT ejecutada(int(d.accion));
}

void EstadoShell::puntero(QPointF posicion, int dispositivo, int botones)
{
    AppNav &nav = AppNav::i();
    PunteroNav p;
    p.valido = true;
    p.posicion = posicion;
    p.dispositivo = dispositivo;
    // Recorded before any action, so whatever the press opens can already read where it happened.
    // A mask of 0x09, left plus back, goes back below.
    nav.setUltimoPuntero(p);
    if (botones & botonAtras)
        atras();
    if ((botones & botonAdelante) && !nav.reproductorAbierto() && _vista && _vista->isVisible()
        && hayCancion())
        Q_EMIT pedirReproductor();
}

// Takes one step per call: the player first, then one page of the current tab. A depth of 1 is the
// tab's root, which is never popped.
bool EstadoShell::atras()
{
    AppNav &nav = AppNav::i();
    if (nav.reproductorAbierto()) {
        nav.cerrarArribaRaiz();
        return true;
    }
    QQuickItem *pila = nav.actual();
    if (AppNav::profundidad(pila) > 1) {
        AppNav::desapilar(pila);
        return true;
    }
    return false;
}

void EstadoShell::atrasSistema()
{
    AppNav &nav = AppNav::i();
    QQuickItem *pila = nav.actual();
    // With a depth of 3 on tab 2, two requests pop to the root, the third goes to tab 0 and the
    // fourth quits.
    if (AppNav::profundidad(pila) > 1)
        AppNav::desapilar(pila);
    else if (nav.pestana() != 0)
        nav.setPestana(0);
    else
        QGuiApplication::quit();
}

QString EstadoShell::tituloVentana(bool hayCancion, const QString &titulo, const QString &subtitulo)
{
    const QString marca = u"Brisalumen Music"_s;
    if (!hayCancion)
        return marca;
    QString t = titulo;
    // The separator comes only with a subtitle, so "A" and "B" start the title as "A · B", and "A"
    // alone leaves no dangling dot.
    if (!subtitulo.isEmpty())
        t += u" · "_s + subtitulo;
    return t + u" — "_s + marca;
}

void EstadoShell::titularVentana()
{
    QWindow *w = GestorVentana::i().ventana();
    // The window manager's window is preferred; the view's own serves until there is one.
    if (!w)
        w = _ventana;
    if (!w)
        return;
    const MusicHandler *h = handler();
    const std::optional<Song> actual = h ? h->actual() : std::nullopt;
    w->setTitle(
        actual ? tituloVentana(true, actual->title(), actual->subtitle()) : tituloVentana(false, {}, {}));
}

void EstadoShell::_alCambiarVentana()
{
    // The mini player's size must not replace the saved geometry of the normal window.
    if (AppNav::i().modoMini())
        return;
    VentanaGuardada::guardarPronto();
}

void EstadoShell::_novedades()
{
    // One decision per shell, even if a later window brings another first frame.
    if (std::exchange(_novedadesVistas, true))
        return;
    const QString version = versionNovedades().isEmpty() ? bl::versionPropia() : versionNovedades();
    Preferencias &p = Preferencias::i();
    const auto d = bl::ayuda::decidirNovedades(version, p.versionVista(), p.primeraVez());
    // Marking and showing are separate answers, so a version can be marked as seen without a
    // dialog.
    if (d.marcar)
        p.marcarVersionVista(version);
    if (!d.mostrar)
        return;
    // The version is captured by value because this function has returned by then. Visibility is
    // checked after the wait, since the view may have been hidden meanwhile.
    QTimer::singleShot(retrasoNovedades(), this, [this, version] {
        if (_vista && _vista->isVisible())
            Q_EMIT pedirNovedades(version);
    });
}

void EstadoShell::buscarActualizacion()
{
    // One check at a time: the one running answers.
    if (_tareaActualizacion && !_tareaActualizacion->isReady())
        return;
    // Keeping the task lets the next call see whether it is still running; emplace replaces a
    // finished one.
    _tareaActualizacion.emplace(_buscarActualizacionTarea());
}

QCoro::Task<> EstadoShell::_buscarActualizacionTarea()
{
    // The shell can be destroyed while the check is awaited. This guard lives in the coroutine, so
    // it can be tested afterwards before any member is touched.
    QPointer<EstadoShell> yo = this;
    const std::optional<Actualizacion> nueva = co_await bl::buscarActualizacion();
    if (!yo)
        co_return;
    if (nueva && _vista && _vista->isVisible())
        Q_EMIT hayActualizacion(nueva->version(), nueva->url());
    Q_EMIT actualizacionComprobada();
}
