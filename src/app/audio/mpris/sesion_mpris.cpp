/*
 * Puts the handler's playback on the session bus in MPRIS terms and turns the desktop's commands
 * into calls on the handler. Two adaptors, children of the session, answer for the two interfaces;
 * they read the handler on each request instead of keeping a state of their own. Changes go the
 * other way: the handler's signals lead to _revisar, which sends the properties that differ from
 * the last ones sent, while position updates lead to _alMoverse, which reports only jumps. The
 * session has to exist before registrar is called, since that exports the adaptors.
 */
#include "sesion_mpris.h"

#include "audio/audio_log.h"
#include "audio/handler/music_handler.h"
#include "ventana/gestor_ventana.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Goes out as the first argument of PropertiesChanged, which tells clients whose properties these
// are; it has to match the adaptor's D-Bus Interface class info.
const QString interfazReproductor = u"org.mpris.MediaPlayer2.Player"_s;

// MPRIS counts time in microseconds and the handler in milliseconds: 1500 ms becomes 1500000.
qlonglong us(std::chrono::milliseconds m)
{
    return qlonglong(m.count()) * 1000;
}

} // namespace

// ---------------------------------------------------------------- session

SesionMpris::SesionMpris(MusicHandler &handler, AbrirEnlace abrirEnlace, QObject *padre)
    : QObject(padre), _h(handler), _abrirEnlace(std::move(abrirEnlace))
{
    // Both are owned by the session as its children, which is also how QtDBus finds them when the
    // object is exported with ExportAdaptors.
    new MprisRaiz(this);
    new MprisReproductor(this);
}

bool SesionMpris::registrar()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCWarning(lcAudio) << "no session bus; no media controls:" << bus.lastError().message();
        return false;
    }
    // The object first, so that a client that sees the name finds it.
    if (!bus.registerObject(QString::fromLatin1(ruta), this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcAudio) << "MPRIS object not registered:" << bus.lastError().message();
        return false;
    }
    if (!bus.registerService(QString::fromLatin1(servicio))) {
        qCWarning(lcAudio) << "MPRIS name not taken:" << bus.lastError().message();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- root

MprisRaiz::MprisRaiz(SesionMpris *sesion) : QDBusAbstractAdaptor(sesion)
{
}

QString MprisRaiz::identity() const
{
    return u"Brisalumen Music"_s;
}

QString MprisRaiz::desktopEntry() const
{
    return QGuiApplication::desktopFileName();
}

// These are only the schemes; whether a given address can be played is decided by the AbrirEnlace
// function when OpenUri runs.
QStringList MprisRaiz::supportedUriSchemes() const
{
    return {u"http"_s, u"https"_s};
}

void MprisRaiz::Raise()
{
    if (GestorVentana::i().ventana())
        GestorVentana::i().enfocar();
}

// ---------------------------------------------------------------- player

MprisReproductor::MprisReproductor(SesionMpris *sesion)
    : QDBusAbstractAdaptor(sesion), _sesion(sesion), _h(sesion->handler())
{
    // _alMoverse calls restart(), which needs a timer that is already running.
    _desde.start();
    // The starting point for _revisar: the first signal sent carries only what has changed since
    // construction.
    _enviadas = _propiedades();
    // The braced list deduces a single pointer type, so a signal with other parameters cannot be
    // added here and needs a connect of its own.
    for (auto senal :
        {&MusicHandler::itemPublicado, &MusicHandler::estadoPublicadoChanged, &MusicHandler::colaChanged,
            &MusicHandler::indiceChanged, &MusicHandler::sonandoChanged, &MusicHandler::estadoProcesoChanged,
            &MusicHandler::velocidadChanged, &MusicHandler::aleatorioChanged,
            &MusicHandler::modoRepetirChanged, &MusicHandler::volumenChanged, &MusicHandler::duracionChanged})
        connect(&_h, senal, this, &MprisReproductor::_revisar);
    connect(&_h, &MusicHandler::posicionChanged, this, &MprisReproductor::_alMoverse);
}

// Stopped covers both no current song and an idle player; a song that is loading or buffering
// counts as Playing or Paused, according to the published sonando.
QString MprisReproductor::playbackStatus() const
{
    if (!_h.actual() || _h.estadoPublicado().proceso == Reproductor::Estado::Inactivo)
        return u"Stopped"_s;
    return _h.estadoPublicado().sonando ? u"Playing"_s : u"Paused"_s;
}

QString MprisReproductor::loopStatus() const
{
    switch (_h.modoRepetir()) {
    case ModoRepetir::Todo:
        return u"Playlist"_s;
    case ModoRepetir::Uno:
        return u"Track"_s;
    case ModoRepetir::Ninguno:
        break;
    }
    return u"None"_s;
}

// A value other than the three that MPRIS defines leaves the mode as it is.
void MprisReproductor::setLoopStatus(const QString &estado)
{
    if (estado == u"Playlist"_s)
        _h.setRepeatMode(ModoRepetir::Todo);
    else if (estado == u"Track"_s)
        _h.setRepeatMode(ModoRepetir::Uno);
    else if (estado == u"None"_s)
        _h.setRepeatMode(ModoRepetir::Ninguno);
}

double MprisReproductor::rate() const
{
    return _h.velocidad();
}

void MprisReproductor::setRate(double velocidad)
{
    if (velocidad <= 0) // MPRIS: a rate of 0 means pause
        _h.pause();
    else
        _h.cambiarVelocidad(velocidad);
}

bool MprisReproductor::shuffle() const
{
    return _h.aleatorio();
}

void MprisReproductor::setShuffle(bool si)
{
    _h.setShuffleMode(si);
}

// The id of the song as an object path, or the path MPRIS reserves for no track. SetPosition
// compares against it, so metadata must publish this same value.
QDBusObjectPath MprisReproductor::_pistaActual() const
{
    if (const auto &item = _h.itemActual(); item && _h.actual())
        return QDBusObjectPath(u"/org/brisalumen/cancion/"_s + item->id);
    return QDBusObjectPath(u"/org/mpris/MediaPlayer2/TrackList/NoTrack"_s);
}

// Empty when there is no current song. Length and art are left out when unknown, so a client does
// not take a zero or blank for a real value.
QVariantMap MprisReproductor::metadata() const
{
    QVariantMap m;
    const auto &item = _h.itemActual();
    if (!item || !_h.actual())
        return m;
    m.insert(u"mpris:trackid"_s, QVariant::fromValue(_pistaActual()));
    m.insert(u"xesam:title"_s, item->titulo);
    m.insert(u"xesam:album"_s, item->album);
    // xesam:artist is defined as a list of strings, hence a list even for one artist.
    m.insert(u"xesam:artist"_s, QStringList {item->artista});
    if (item->duracion)
        m.insert(u"mpris:length"_s, qlonglong(us(*item->duracion)));
    if (!item->arte.isEmpty())
        m.insert(u"mpris:artUrl"_s, item->arte.toString());
    return m;
}

double MprisReproductor::volume() const
{
    return _h.volumen();
}

void MprisReproductor::setVolume(double v)
{
    _h.cambiarVolumen(v);
}

qlonglong MprisReproductor::position() const
{
    return us(_h.posicion());
}

bool MprisReproductor::canGoNext() const
{
    return !_h.cola().isEmpty();
}

bool MprisReproductor::canGoPrevious() const
{
    return _h.actual().has_value();
}

bool MprisReproductor::canPlay() const
{
    return _h.actual().has_value();
}

bool MprisReproductor::canPause() const
{
    return _h.actual().has_value();
}

bool MprisReproductor::canSeek() const
{
    return _h.actual().has_value();
}

void MprisReproductor::Next()
{
    _h.skipToNext();
}

void MprisReproductor::Previous()
{
    _h.skipToPrevious();
}

void MprisReproductor::Pause()
{
    _h.pause();
}

void MprisReproductor::PlayPause()
{
    _h.alternar();
}

void MprisReproductor::Stop()
{
    _h.stop();
}

void MprisReproductor::Play()
{
    _h.play();
}

void MprisReproductor::Seek(qlonglong Offset)
{
    // The desktop's fast-forward and rewind: kept within the song.
    if (!_h.actual())
        return;
    // The offset is relative and in microseconds: at 4 s, an offset of -10000000 gives -6 s, which
    // the next step raises to 0.
    std::chrono::milliseconds destino = _h.posicion() + std::chrono::milliseconds(Offset / 1000);
    destino = std::max(destino, std::chrono::milliseconds {0});
    if (const auto &item = _h.itemActual(); item && item->duracion)
        destino = std::min(destino, *item->duracion);
    _h.seek(destino);
}

void MprisReproductor::SetPosition(const QDBusObjectPath &TrackId, qlonglong Position)
{
    // A client may still be showing the previous song when it asks; its track id no longer matches
    // and the new song is left where it is.
    if (TrackId != _pistaActual() || Position < 0)
        return;
    // A position past the end is ignored, not clamped as in Seek.
    if (const auto &item = _h.itemActual(); item && item->duracion && Position > us(*item->duracion))
        return;
    _h.seek(std::chrono::milliseconds(Position / 1000));
}

void MprisReproductor::OpenUri(const QString &Uri)
{
    // The session may have been given no function for links.
    if (!_sesion->abrirEnlace())
        return;
    // The D-Bus call returns while the link is still being opened. The lambda captures nothing and
    // takes its values as parameters because those are copied into the coroutine's frame, whereas
    // captures would die with the temporary lambda at the first suspension.
    [](SesionMpris *sesion, QString uri) -> QCoro::Task<> {
        const bool ok = co_await sesion->abrirEnlace()(sesion->handler(), uri);
        if (!ok)
            qCInfo(lcAudio) << "OpenUri: not a link of the service:" << uri;
    }(_sesion, Uri);
}

// What _revisar watches. Position is left out because it moves all the time, and the rate limits
// and CanControl because they are constant.
QVariantMap MprisReproductor::_propiedades() const
{
    return {
        {u"PlaybackStatus"_s, playbackStatus()},
        {u"LoopStatus"_s, loopStatus()},
        {u"Rate"_s, rate()},
        {u"Shuffle"_s, shuffle()},
        {u"Metadata"_s, metadata()},
        {u"Volume"_s, volume()},
        {u"CanGoNext"_s, canGoNext()},
        {u"CanGoPrevious"_s, canGoPrevious()},
        {u"CanPlay"_s, canPlay()},
        {u"CanPause"_s, canPause()},
        {u"CanSeek"_s, canSeek()},
    };
}

void MprisReproductor::_revisar()
{
    // QtDBus sends no PropertiesChanged of its own: send what differs from
    // what the bus was last told.
    const QVariantMap ahora = _propiedades();
    QVariantMap cambiadas;
    for (auto it = ahora.cbegin(); it != ahora.cend(); ++it) {
        // The metadata map is compared as one value, so a change in the title alone sends the
        // whole map again.
        if (_enviadas.value(it.key()) != it.value())
            cambiadas.insert(it.key(), it.value());
    }
    if (cambiadas.isEmpty())
        return;
    // Without this the same differences would be sent again at every later signal.
    _enviadas = ahora;
    QDBusMessage senal = QDBusMessage::createSignal(
        QString::fromLatin1(SesionMpris::ruta), u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s);
    // The last argument lists properties that changed without giving their value; it is empty as
    // each change here carries its own.
    senal << interfazReproductor << cambiadas << QStringList();
    QDBusConnection::sessionBus().send(senal);
}

void MprisReproductor::_alMoverse()
{
    // Position is not announced; a jump away from where steady playback
    // would be is, as Seeked.
    const qint64 ahora = _h.posicion().count();
    // Example: last position 10000 ms, 250 ms ago, playing at speed 2, gives 10500 expected. A
    // report of 10600 is ordinary progress; one of 60000 is more than 1000 ms off and emits Seeked
    // with 60000000.
    const qint64 transcurrido = _desde.restart();
    const qint64 esperada = _ultimaPosicion + (_h.sonando() ? qint64(transcurrido * _h.velocidad()) : 0);
    _ultimaPosicion = ahora;
    if (std::abs(ahora - esperada) > 1000)
        Q_EMIT Seeked(qlonglong(ahora) * 1000);
}
