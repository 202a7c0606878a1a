// Start-up, restoring the saved queue (its format: cola_guardada.h),
// autoplay, failed songs and listening reports.
#include "almacen/almacen.h"
#include "audio/audio_log.h"
#include "music_handler.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Upper limit on the songs that one autoplay extension adds to the queue.
constexpr int maxParecidas = 15;
// The first two failures in a row move on to the next song; the third pauses.
constexpr int maxFallos = 3;

} // namespace

// Brings the handler up from the stored settings, then the queue, so a song loaded by
// _restaurarCola finds volume and speed already set. A change signal goes out only when the stored
// value differs from the current one.
QCoro::Task<> MusicHandler::iniciar()
{
    // The handler can be destroyed while this coroutine is suspended. The QPointer then turns
    // null, and it must be tested after each wait before a member is touched.
    QPointer<MusicHandler> yo = this;
    _prefs = co_await Almacen::abrir();
    if (!yo)
        co_return;
    const int fundido = int(_prefs->leerEntero(u"fundido"_s).value_or(0));
    if (fundido != _fundido) {
        _fundido = fundido;
        Q_EMIT fundidoChanged();
    }
    const bool autoplay = _prefs->leerBool(u"autoplay"_s).value_or(true);
    if (autoplay != _autoplay) {
        _autoplay = autoplay;
        Q_EMIT autoplayChanged();
    }
    const double volumen = std::clamp(_prefs->leerReal(u"volumen"_s).value_or(1.0), 0.0, 1.0);
    if (volumen != _volumen) {
        _volumen = volumen;
        Q_EMIT volumenChanged();
    }
    // Outside the test above: the player needs its volume even when the stored value equals the
    // member's.
    _aplicarVolumen();
    // Speed is held to 0.5-2.0, so a stored 3.0 gives 2.0. If the player refuses it, 1.0 is
    // published instead.
    double velocidad = std::clamp(_prefs->leerReal(u"velocidad"_s).value_or(1.0), 0.5, 2.0);
    if (velocidad != 1.0) {
        try {
            _p->setVelocidad(velocidad);
        } catch (const Reproductor::Error &) {
            velocidad = 1.0;
        }
    }
    if (velocidad != _velocidad) {
        _velocidad = velocidad;
        Q_EMIT velocidadChanged();
    }
    // The audio session: the player's lost-output notice pauses (wired in
    // _escuchar, active from here on).
    _guardado->usarAlmacen(_prefs);
    // Has to follow usarAlmacen, because the restore reads through _guardado.
    co_await _restaurarCola();
    if (!yo)
        co_return;
    _guardado->guardarCadaRato();
}

// Restores as much as was read: without a resume position the queue is shown but no song is
// loaded, and without an index only the position is remembered.
QCoro::Task<> MusicHandler::_restaurarCola()
{
    const auto leida = _guardado->leer();
    if (!leida)
        co_return;
    _cola = leida->canciones;
    _ordenOriginal = leida->canciones;
    _ponerOrigen(leida->origen);
    _publicarCola();
    if (!leida->reanudarEn)
        co_return;
    _reanudarEn = leida->reanudarEn;
    if (leida->indice)
        co_await _cargar(*leida->indice, _reanudarEn, false);
}

// Extends the queue with songs related to the current one and loads the one after it. No current
// song, or nothing new to add, leaves the queue untouched.
QCoro::Task<> MusicHandler::_seguirConParecidas()
{
    const auto a = actual();
    if (!a)
        co_return;
    QPointer<MusicHandler> yo = this;
    QSet<qint64> enCola;
    for (const Song &c : std::as_const(_cola))
        enCola.insert(c.id());
    try {
        // Thrown so that a missing service ends like a failed request: logged and paused.
        if (!_servicio.relacionadas)
            throw std::runtime_error("sin servicio");
        QList<Song> parecidas = co_await _servicio.relacionadas(a->id());
        if (!yo)
            co_return;
        // Queued songs go before the cut, so they take up no places: of 40 related with 10 already
        // queued, 30 are shuffled and 15 kept.
        parecidas.removeIf([&](const Song &c) { return enCola.contains(c.id()); });
        std::shuffle(parecidas.begin(), parecidas.end(), *QRandomGenerator::global());
        if (parecidas.isEmpty())
            co_return;
        parecidas.resize(std::min<qsizetype>(parecidas.size(), maxParecidas));
        _cola.append(parecidas);
        _ordenOriginal.append(parecidas);
        _ponerOrigen(u"Parecidas a «"_s + a->title() + u"»"_s);
        _publicarCola();
        co_await _cargar(_indice + 1);
    } catch (const std::exception &e) {
        qCDebug(lcAudio) << "autoplay failed:" << e.what();
        if (yo)
            _p->pausar();
    }
}

void MusicHandler::_alFallar(const QString &error)
{
    qCDebug(lcAudio).noquote() << u"Error de audio: "_s + error;
    ++_fallos;
    const auto a = actual();
    Q_EMIT mensajes(
        a ? u"No se pudo reproducir «"_s + a->title() + u"»."_s : u"No se pudo reproducir la canción."_s);
    if (_fallos < maxFallos && _indice < _cola.size() - 1) {
        _cargar(_indice + 1);
        return;
    }
    _p->pausar();
}

void MusicHandler::_cadaPosicion(ms p)
{
    const auto a = actual();
    if (!a)
        return;
    // Progress beyond this mark shows that the song really plays, which ends the run of failures
    // counted by _alFallar.
    if (_sinSonarDesde && p > *_sinSonarDesde) {
        _sinSonarDesde.reset();
        _fallos = 0;
    }
    // The listening report, once per load.
    const auto d = _p->duracion();
    // Unknown lengths and songs of a minute or more count at 30 s. Shorter ones count at half, in
    // whole seconds and at least 5: 45 s gives 22 s, 8 s gives 5 s.
    const ms umbral = (!d || *d >= 60s)
        ? ms(30s)
        : std::max<ms>(5s, std::chrono::duration_cast<std::chrono::seconds>(*d / 2));
    if (_escuchaContada != a->id() && p >= umbral) {
        _escuchaContada = a->id();
        if (_servicio.contarEscucha)
            _servicio.contarEscucha(a->id());
        if (alEscuchar)
            alEscuchar(*a);
    }
    // The end-of-song fade-out.
    if (d && _modoRepetir != ModoRepetir::Uno)
        _fundidos->alAvanzar(_fundido, *d - p, _p->sonando());
}
