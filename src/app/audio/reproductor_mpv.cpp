/*
 * Plays audio through a libmpv handle that is made on a worker at the first open and used from the
 * owner's thread from then on. abrir starts a file and suspends until mpv reports that entry as
 * loaded or failed. mpv's wakeup callback posts _drenar to the owner's thread, which empties the
 * event queue through _tratar and _propiedad; these update the fields, and _actualizar derives the
 * public state from them and emits what changed. Opens are told apart by a counter while the
 * library loads and by mpv's playlist entry id afterwards.
 */
#include "reproductor_mpv.h"

#include "audio_log.h"
#include "mpv_dinamico.h"
#include "salida_audio.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QMetaObject>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono;

namespace {

// Numbers given to observe_property; mpv returns them as reply_userdata, by which _propiedad knows
// what changed.
enum Observada : quint64 {
    TiempoPos = 1,
    Duracion,
    Pausa,
    FinAlcanzado,
    EsperaCache,
    Buscando,
    Cache,
    Dispositivos,
    Dispositivo,
};

void despertar(void *datos)
{
    // Runs on one of mpv's threads: hand over to the owner's thread, where
    // the queue is drained.
    auto *r = static_cast<ReproductorMpv *>(datos);
    // The method is looked up by name, so _drenar has to stay a slot or invokable. mpv does not
    // allow its functions to be called from inside this callback.
    QMetaObject::invokeMethod(r, "_drenar", Qt::QueuedConnection);
}

// Rounds to the nearest millisecond: 12.3456 s becomes 12346 ms. Unknown values, given as negative
// or not finite, become 0.
Reproductor::ms aMs(double segundos)
{
    if (!std::isfinite(segundos) || segundos < 0)
        return Reproductor::ms {0};
    return Reproductor::ms {static_cast<qint64>(std::llround(segundos * 1000.0))};
}

// Only reached once the library is loaded.
const MpvDinamico *mpv()
{
    return MpvDinamico::i();
}

QString textoError(int codigo)
{
    return QString::fromUtf8(mpv()->error_string(codigo));
}

// mpv gives the devices as an array of maps. Entries of another shape are skipped, and the names
// are copied since the node belongs to the event.
QStringList nombresDispositivos(const mpv_node &lista)
{
    QStringList nombres;
    if (lista.format != MPV_FORMAT_NODE_ARRAY)
        return nombres;
    for (int i = 0; i < lista.u.list->num; ++i) {
        const mpv_node &d = lista.u.list->values[i];
        if (d.format != MPV_FORMAT_NODE_MAP)
            continue;
        for (int k = 0; k < d.u.list->num; ++k) {
            if (qstrcmp(d.u.list->keys[k], "name") == 0 && d.u.list->values[k].format == MPV_FORMAT_STRING)
                nombres.append(QString::fromUtf8(d.u.list->values[k].u.string));
        }
    }
    return nombres;
}

} // namespace

// No handle is made here; volume and speed set before the first open wait in their fields until
// _usarHandle.
ReproductorMpv::ReproductorMpv(const Opciones &opciones, QObject *padre)
    : Reproductor(padre), _opciones(opciones)
{
    // Opens still loading as the program quits end while what awaits them
    // (QML among it) is alive; nothing would resume them later.
    if (qApp)
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { _terminarEsperas(u"interrumpida"_s); });
}

namespace {

// Loads libmpv and makes a handle with our options; runs on a worker, as
// both take long enough (a few hundred libraries, then mpv's own threads)
// to stall the UI.
mpv_handle *crearHandle(const ReproductorMpv::Opciones &opciones)
{
    if (!MpvDinamico::i())
        return nullptr;
    mpv_handle *h = mpv()->create();
    if (!h) {
        qCWarning(lcAudio) << "mpv_create failed (is LC_NUMERIC \"C\"?)";
        return nullptr;
    }
    const std::pair<const char *, QByteArray> ajustes[] = {
        {"vo", "null"},
        {"vid", "no"},
        {"ytdl", "no"},
        {"terminal", "no"},
        {"config", "no"},
        {"load-scripts", "no"},
        // mpv's own Lua scripts (on-screen controller, stats, console,
        // auto profiles) have nothing to show here: no Lua threads.
        {"osc", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"input-default-bindings", "no"},
        {"audio-display", "no"},
        {"idle", "yes"},
        // Stay on the last frame at the end: the handler pauses there or
        // seeks back, and a completed song can be played again at once.
        {"keep-open", "yes"},
        {"pause", "yes"},
        {"network-timeout", "20"},
        {"demuxer-max-bytes", "64MiB"},
        {"ao", opciones.salidaAudio.toUtf8()},
    };
    // Options go in before initialize because several of them, such as those for configuration and
    // scripts, are read there. An empty value leaves mpv's own choice, as for the audio output,
    // and a refused option is logged without giving up the handle.
    for (const auto &[nombre, valor] : ajustes) {
        if (valor.isEmpty())
            continue;
        if (const int e = mpv()->set_option_string(h, nombre, valor.constData()); e < 0)
            qCWarning(lcAudio) << "mpv option" << nombre << textoError(e);
    }
    if (const int e = mpv()->initialize(h); e < 0) {
        qCWarning(lcAudio) << "mpv_initialize failed:" << textoError(e);
        // A handle that failed to initialise still has to be destroyed.
        mpv()->terminate_destroy(h);
        return nullptr;
    }
    return h;
}

} // namespace

void ReproductorMpv::_usarHandle(mpv_handle *h)
{
    // Set even for a null handle: creation has been tried, so later opens fail at once instead of
    // loading again.
    _creado = true;
    _mpv = h;
    if (!_mpv)
        return;
    mpv()->observe_property(_mpv, TiempoPos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv()->observe_property(_mpv, Duracion, "duration", MPV_FORMAT_DOUBLE);
    mpv()->observe_property(_mpv, Pausa, "pause", MPV_FORMAT_FLAG);
    mpv()->observe_property(_mpv, FinAlcanzado, "eof-reached", MPV_FORMAT_FLAG);
    mpv()->observe_property(_mpv, EsperaCache, "paused-for-cache", MPV_FORMAT_FLAG);
    mpv()->observe_property(_mpv, Buscando, "seeking", MPV_FORMAT_FLAG);
    mpv()->observe_property(_mpv, Cache, "demuxer-cache-time", MPV_FORMAT_DOUBLE);
    mpv()->observe_property(_mpv, Dispositivos, "audio-device-list", MPV_FORMAT_NODE);
    mpv()->observe_property(_mpv, Dispositivo, "audio-device", MPV_FORMAT_STRING);
    // Values chosen before the handle existed. mpv counts volume in percent, so 0.25 is sent as
    // 25; 1.0 is already its default.
    if (_volumen != 1.0) {
        double v = _volumen * 100.0;
        mpv()->set_property(_mpv, "volume", MPV_FORMAT_DOUBLE, &v);
    }
    if (_velocidad != 1.0) {
        double v = _velocidad;
        if (const int e = mpv()->set_property(_mpv, "speed", MPV_FORMAT_DOUBLE, &v); e < 0) {
            qCWarning(lcAudio) << "mpv refused speed" << v << textoError(e);
            // Back to the speed mpv is really playing at, so that velocidad() does not report the
            // refused one.
            _velocidad = 1.0;
        }
    }
    mpv()->set_wakeup_callback(_mpv, despertar, this);
    // Whatever mpv queued before the callback was set.
    QMetaObject::invokeMethod(this, "_drenar", Qt::QueuedConnection);
}

ReproductorMpv::~ReproductorMpv()
{
    // Before anything else, while the waiting opens can still be reached through _esperas.
    _terminarEsperas(u"reproductor destruido"_s);
    if (!_creado && _creacion) {
        // Still being made on its worker: whoever finishes it disposes of it.
        _creacion->then([](mpv_handle *h) {
            if (h)
                mpv()->terminate_destroy(h);
        });
        return;
    }
    if (!_mpv)
        return;
    // mpv's threads must not call despertar with a player that is going away, so the callback is
    // removed before the handle is destroyed.
    mpv()->set_wakeup_callback(_mpv, nullptr, nullptr);
    mpv()->terminate_destroy(_mpv);
}

// An open waiting for mpv to load its entry. (A signal awaited through
// QCoro never resumes once the player is gone: its frame, and those of
// everything awaiting it, were lost.)
struct ReproductorMpv::_EsperaApertura {
    ReproductorMpv *r;
    // The playlist entry this open is waiting for; _terminarApertura finds the open by it.
    qint64 entrada;
    QString error = {};
    bool interrumpido = false;
    std::coroutine_handle<> h = {};
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> quien)
    {
        h = quien;
        // The awaiter lives in the suspended coroutine's frame, so the pointer holds until that
        // coroutine is resumed.
        r->_esperas.push_back(this);
    }
    // Read from the awaiter that was suspended itself: read from a named
    // awaiter after the co_await, the error was lost under GCC 12.
    void await_resume() const
    {
        if (!error.isEmpty())
            throw Error(error, interrumpido);
    }
};

QCoro::Task<> ReproductorMpv::abrir(Fuente fuente, std::optional<ms> desde)
{
    // The number of this open. If A takes 1 and B takes 2 while libmpv loads, A wakes to find the
    // counter at 2 and ends as interrupted, while B goes on. parar raises the counter as well.
    const quint64 apertura = ++_aperturas;
    QByteArray destino;
    if (fuente.local) {
        destino = fuente.direccion.toUtf8();
    } else {
        // Only web addresses: mpv would also open its own protocols
        // (edl://, av://, …), which a catalogue entry must not reach.
        const QUrl url(fuente.direccion);
        const QString esquema = url.scheme().toLower();
        if (!url.isValid() || (esquema != u"http"_s && esquema != u"https"_s))
            throw Error(u"dirección de audio no válida: %1"_s.arg(fuente.direccion));
        destino = url.toEncoded();
    }
    // The player may be destroyed during either co_await; this has to be checked before a member
    // is touched again.
    QPointer<ReproductorMpv> yo = this;
    if (!_creado) {
        // libmpv loads and the handle is made on a worker the first time a
        // song is opened; of the opens and stops made meanwhile, the latest
        // one decides.
        if (!_creacion)
            _creacion = QtConcurrent::run(crearHandle, _opciones);
        // A copy in the coroutine's frame, since the member disappears with the player. Several
        // opens may wait on the same result.
        const QFuture<mpv_handle *> creacion = *_creacion;
        mpv_handle *h = co_await creacion;
        if (!yo)
            throw Error(u"reproductor destruido"_s, true);
        // The first open to wake installs the handle; the others find it in place.
        if (!_creado)
            _usarHandle(h);
        if (apertura != _aperturas)
            throw Error(u"interrumpida"_s, true);
    }
    if (!_mpv)
        throw Error(u"el reproductor de audio no está disponible"_s);
    // The earlier open must be ended before _pendiente takes the new entry, or nothing would match
    // it any longer.
    if (_pendiente >= 0)
        _terminarApertura(u"interrumpida"_s, true);

    // The option stays set from one file to the next, so an open without a position has to reset
    // it. 90500 ms is written as "90.500".
    const QByteArray inicio =
        desde ? QByteArray::number(double(desde->count()) / 1000.0, 'f', 3) : QByteArray("none");
    mpv()->set_property_string(_mpv, "start", inicio.constData());
    // The flag is 1, that is, paused: the song loads without sounding and waits for reproducir.
    int no = 1;
    mpv()->set_property(_mpv, "pause", MPV_FORMAT_FLAG, &no);
    _pausa = true;

    const char *orden[] = {"loadfile", destino.constData(), "replace", nullptr};
    mpv_node resultado {};
    if (const int e = mpv()->command_ret(_mpv, orden, &resultado); e < 0)
        throw Error(textoError(e));
    // The entry id in the reply ties later events to this open. mpv allocated the reply, so it is
    // freed once the id has been read.
    qint64 entrada = -1;
    if (resultado.format == MPV_FORMAT_NODE_MAP) {
        for (int k = 0; k < resultado.u.list->num; ++k) {
            if (qstrcmp(resultado.u.list->keys[k], "playlist_entry_id") == 0
                && resultado.u.list->values[k].format == MPV_FORMAT_INT64)
                entrada = resultado.u.list->values[k].u.int64;
        }
    }
    mpv()->free_node_contents(&resultado);

    // Events are handled on this same thread, so the id is in place before _tratar can see this
    // file load.
    _pendiente = entrada;
    _fase = Fase::Cargando;
    _fin = false;
    _posicion = desde.value_or(ms {0});
    _buffer = ms {0};
    // The old song's length must not be shown for the new one; the real one arrives later as a
    // property change.
    if (_duracion) {
        _duracion.reset();
        Q_EMIT duracionChanged(_duracion);
    }
    _actualizar();

    // Throws the open's error, if any.
    co_await _EsperaApertura {this, entrada};
    if (!yo)
        throw Error(u"reproductor destruido"_s, true);
}

void ReproductorMpv::_terminarApertura(const QString &error, bool interrumpido)
{
    // The pending mark is cleared first. The waiting coroutine is handed to _listas because
    // resuming it here would run its caller in the middle of the loop, where a new open could
    // alter _esperas.
    const qint64 cual = _pendiente;
    _pendiente = -1;
    for (auto it = _esperas.begin(); it != _esperas.end();) {
        if ((*it)->entrada == cual) {
            (*it)->error = error;
            (*it)->interrumpido = interrumpido;
            _listas.programar((*it)->h);
            it = _esperas.erase(it);
        } else {
            ++it;
        }
    }
}

void ReproductorMpv::_terminarEsperas(const QString &motivo)
{
    _pendiente = -1;
    // The list is emptied before the loop, so an open started by resumed code does not disturb it.
    // All of them end as interrupted.
    for (_EsperaApertura *e : std::exchange(_esperas, {})) {
        e->error = motivo;
        e->interrumpido = true;
        _listas.programar(e->h);
    }
    _listas.reanudarYa();
}

void ReproductorMpv::reproducir()
{
    if (!_mpv)
        return;
    int no = 0;
    mpv()->set_property(_mpv, "pause", MPV_FORMAT_FLAG, &no);
    // Set without waiting for mpv's own notice, so sonando() is right on return; the notice that
    // follows brings the same value and emits nothing.
    _pausa = false;
    _actualizar();
}

void ReproductorMpv::pausar()
{
    if (!_mpv)
        return;
    int si = 1;
    mpv()->set_property(_mpv, "pause", MPV_FORMAT_FLAG, &si);
    _pausa = true;
    _actualizar();
}

void ReproductorMpv::parar()
{
    // Counted even without a handle: an open still waiting for the library then ends as
    // interrupted instead of playing after a stop.
    ++_aperturas;
    if (!_mpv)
        return;
    const char *orden[] = {"stop", nullptr};
    mpv()->command(_mpv, orden);
    if (_pendiente >= 0)
        _terminarApertura(u"detenida"_s, true);
    _fase = Fase::Vacio;
    _entrada = -1;
    _fin = false;
    _posicion = ms {0};
    _actualizar();
}

void ReproductorMpv::buscar(ms posicion)
{
    if (!_mpv || _fase == Fase::Vacio)
        return;
    // mpv takes seconds as text: 83250 ms becomes "83.250".
    const QByteArray segundos =
        QByteArray::number(double(std::max<qint64>(0, posicion.count())) / 1000.0, 'f', 3);
    const char *orden[] = {"seek", segundos.constData(), "absolute+exact", nullptr};
    if (const int e = mpv()->command(_mpv, orden); e < 0) {
        qCDebug(lcAudio) << "seek failed:" << textoError(e);
        return;
    }
    // The target is shown at once, before mpv reports the new time, and clearing _fin takes a
    // completed song out of that state.
    _posicion = posicion;
    _fin = false;
    _actualizar();
    Q_EMIT posicionChanged(_posicion);
}

void ReproductorMpv::setVolumen(double volumen)
{
    // Kept even without a handle, for _usarHandle to apply.
    _volumen = std::clamp(volumen, 0.0, 1.0);
    if (!_mpv)
        return;
    double v = _volumen * 100.0;
    mpv()->set_property(_mpv, "volume", MPV_FORMAT_DOUBLE, &v);
}

void ReproductorMpv::setVelocidad(double velocidad)
{
    if (!std::isfinite(velocidad) || velocidad <= 0)
        throw Error(u"velocidad no válida"_s);
    // Creation was tried and failed, so there will be no handle to apply the speed to later.
    if (_creado && !_mpv)
        throw Error(u"el reproductor de audio no está disponible"_s);
    if (!_mpv) {
        // Applied when the handle is made; mpv's own range, which it would
        // enforce then.
        if (velocidad < 0.01 || velocidad > 100.0)
            throw Error(u"velocidad no válida"_s);
        _velocidad = velocidad;
        Q_EMIT evento();
        return;
    }
    double v = velocidad;
    if (const int e = mpv()->set_property(_mpv, "speed", MPV_FORMAT_DOUBLE, &v); e < 0)
        throw Error(textoError(e));
    // Stored only after mpv has accepted it; a refusal throws and keeps the old speed.
    _velocidad = velocidad;
    Q_EMIT evento();
}

void ReproductorMpv::_drenar()
{
    if (!_mpv)
        return;
    // One wakeup may stand for several events, so the queue is read until it is empty; the 0 keeps
    // the call from blocking. An event's data lasts only until the next wait_event, so _tratar has
    // to use or copy it at once.
    for (;;) {
        mpv_event *e = mpv()->wait_event(_mpv, 0);
        if (!e || e->event_id == MPV_EVENT_NONE)
            break;
        _tratar(*e);
    }
}

void ReproductorMpv::_tratar(const mpv_event &e)
{
    switch (e.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto *p = static_cast<const mpv_event_property *>(e.data);
        // Format NONE means the property has no value now, which _propiedad receives as null.
        _propiedad(e.reply_userdata, p->format == MPV_FORMAT_NONE ? nullptr : p->data);
        return;
    }
    case MPV_EVENT_START_FILE: {
        const auto *s = static_cast<const mpv_event_start_file *>(e.data);
        // FILE_LOADED carries no entry id, so it is remembered from here.
        _entrada = s->playlist_entry_id;
        return;
    }
    case MPV_EVENT_FILE_LOADED:
        // If entry 5 replaces entry 4 while 4 is loading, a late load of 4 does not match the
        // pending 5 and is ignored.
        if (_pendiente >= 0 && _entrada == _pendiente) {
            // The state is Listo or buffering before the open is released, so its caller finds a
            // loaded player.
            _fase = Fase::Cargado;
            _actualizar();
            Q_EMIT evento();
            _terminarApertura(QString(), false);
        }
        return;
    case MPV_EVENT_END_FILE: {
        const auto *f = static_cast<const mpv_event_end_file *>(e.data);
        if (f->reason != MPV_END_FILE_REASON_ERROR)
            return; // replaced or stopped by us; a normal end stays open (keep-open)
        const QString texto = textoError(f->error);
        // A failure before loading belongs to the waiting abrir, which throws it; no error signal
        // is sent for it.
        if (f->playlist_entry_id == _pendiente) {
            _fase = Fase::Vacio;
            _actualizar();
            _terminarApertura(texto, false);
        } else if (f->playlist_entry_id == _entrada && _fase == Fase::Cargado) {
            // The song had already loaded and no open waits for it, so the failure goes out as a
            // signal.
            _fase = Fase::Vacio;
            _actualizar();
            Q_EMIT error(texto);
        }
        return;
    }
    case MPV_EVENT_PLAYBACK_RESTART:
        Q_EMIT evento();
        return;
    case MPV_EVENT_LOG_MESSAGE:
    default:
        return;
    }
}

void ReproductorMpv::_propiedad(quint64 cual, const void *datos)
{
    // Both readers accept null: a number becomes -1 and a flag becomes false.
    const auto real = [datos] { return datos ? *static_cast<const double *>(datos) : -1.0; };
    const auto bandera = [datos] { return datos && *static_cast<const int *>(datos) != 0; };
    switch (cual) {
    case TiempoPos:
        // While a new file loads, times of the old one may still arrive and would overwrite the
        // starting position set by abrir.
        if (datos && _fase == Fase::Cargado) {
            _posicion = aMs(real());
            Q_EMIT posicionChanged(_posicion);
        }
        return;
    case Duracion: {
        std::optional<ms> d;
        // A missing or zero length counts as unknown, not as a song of 0 ms.
        if (datos && real() > 0)
            d = aMs(real());
        if (d != _duracion) {
            _duracion = d;
            Q_EMIT duracionChanged(_duracion);
        }
        return;
    }
    case Pausa:
        // Cases that break feed the public state and reach _actualizar below; those that return do
        // not affect it.
        _pausa = bandera();
        break;
    case FinAlcanzado:
        _fin = bandera();
        break;
    case EsperaCache:
        _esperandoCache = bandera();
        break;
    case Buscando:
        _buscando = bandera();
        break;
    case Cache:
        _buffer = datos ? aMs(real()) : ms {0};
        return;
    case Dispositivo:
        _dispositivo = datos ? QString::fromUtf8(*static_cast<char *const *>(datos)) : QString();
        return;
    case Dispositivos: {
        const QStringList nuevos =
            datos ? nombresDispositivos(*static_cast<const mpv_node *>(datos)) : QStringList();
        const bool perdida = salidaDesaparecida(_dispositivos, nuevos, _dispositivo);
        // Stored even when nothing is playing, so the next comparison starts from the current
        // devices. The loss is announced only during playback.
        _dispositivos = nuevos;
        if (perdida && _sonando) {
            qCInfo(lcAudio) << "audio output went away";
            Q_EMIT salidaPerdida();
        }
        return;
    }
    default:
        return;
    }
    _actualizar();
}

void ReproductorMpv::_actualizar()
{
    Estado nuevo = Estado::Inactivo;
    switch (_fase) {
    case Fase::Vacio:
        nuevo = Estado::Inactivo;
        break;
    case Fase::Cargando:
        nuevo = Estado::Cargando;
        break;
    case Fase::Cargado:
        // The end wins over buffering: with _fin set the state is Completado even if a seek or
        // cache flag is still on.
        if (_fin)
            nuevo = Estado::Completado;
        else if (_esperandoCache || _buscando)
            nuevo = Estado::Almacenando;
        else
            nuevo = Estado::Listo;
        break;
    }
    const bool sonando = _fase == Fase::Cargado && !_pausa && !_fin;
    const bool cambioEstado = nuevo != _estado;
    const bool cambioSonando = sonando != _sonando;
    // Both fields are stored before any signal, so a slot that reads the player sees the new pair.
    // Calling this without a change emits nothing.
    _estado = nuevo;
    _sonando = sonando;
    if (cambioSonando)
        Q_EMIT sonandoChanged(_sonando);
    if (cambioEstado) {
        Q_EMIT estadoChanged(_estado);
        Q_EMIT evento();
    }
}
