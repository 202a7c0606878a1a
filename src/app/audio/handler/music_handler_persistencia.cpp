// Saving and restoring the queue, autoplay, failed songs and listening
// reports.
#include "almacen/almacen.h"
#include "audio/audio_log.h"
#include "music_handler.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Bounds of the saved window around the current song: at most 50 before it and 150 from it
// onwards, itself included, so a long queue is stored as 200 songs or fewer.
constexpr qsizetype antesDeLaActual = 50;
constexpr qsizetype desdeLaActual = 150;
constexpr int maxParecidas = 15;
constexpr int maxFallos = 3;
const QString claveCola = u"cola"_s;

} // namespace

// Settings are applied before the queue is restored, so the song loaded at the end starts from the
// right volume and speed. Absent values fall back to no fade, autoplay on, full volume and normal
// speed.
QCoro::Task<> MusicHandler::iniciar()
{
    QPointer<MusicHandler> yo = this;
    _prefs = co_await Almacen::abrir();
    // Opening the store suspends; if the handler went away meanwhile, nothing of it may be used.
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
    _aplicarVolumen();
    double velocidad = std::clamp(_prefs->leerReal(u"velocidad"_s).value_or(1.0), 0.5, 2.0);
    // Normal speed needs no call to the player. A refused speed falls back to 1.0, so the property
    // doesn't announce a speed that isn't in use.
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
    co_await _restaurarCola();
    if (!yo)
        co_return;
    // Started after the restore, so the 15 s repeats don't begin while the queue is still being
    // put back.
    _guardado->iniciar(15s, true);
}

// Writes a window of the queue as one JSON text that _restaurarCola reads back. An empty queue
// writes nothing, so the previously saved one stays.
void MusicHandler::_guardarCola()
{
    if (_cola.isEmpty() || !_prefs)
        return;
    const qsizetype n = _cola.size();
    const qsizetype i = std::clamp<qsizetype>(_indice, 0, n - 1);
    // With 500 songs and _indice 120 the window runs from 70 up to, but not including, 270. Near
    // either end of the queue it is just shorter.
    const qsizetype desde = std::max<qsizetype>(i - antesDeLaActual, 0);
    const qsizetype hasta = std::min(n, i + desdeLaActual);
    nlohmann::ordered_json canciones = nlohmann::ordered_json::array();
    for (qsizetype k = desde; k < hasta; ++k)
        canciones.push_back(_cola.at(k).toJson());
    nlohmann::ordered_json o;
    o["songs"] = std::move(canciones);
    // Relative to the window, since the songs before it aren't saved: 120 - 70 gives 50.
    o["index"] = _indice - desde;
    o["pos"] = qint64(_p->posicion().count());
    if (_origen)
        o["origen"] = _origen->toStdString();
    else
        o["origen"] = nullptr;
    _prefs->ponerTexto(claveCola, QString::fromStdString(o.dump()));
}

// Reads the parts in order: songs, label, position, index. Without songs the current queue is
// kept; a bad later part leaves the queue restored but loads no song.
QCoro::Task<> MusicHandler::_restaurarCola()
{
    if (!_prefs)
        co_return;
    const auto texto = _prefs->leerTexto(claveCola);
    if (!texto)
        co_return;
    std::optional<int> posicion;
    try {
        const nlohmann::json o = nlohmann::json::parse(texto->toStdString());
        if (!o.is_object())
            co_return;
        // A missing key is passed on as a JSON null, because at() would throw.
        const QList<Song> canciones = songsFrom(o.contains("songs") ? o.at("songs") : nlohmann::json());
        if (canciones.isEmpty())
            co_return;
        _cola = canciones;
        _ordenOriginal = canciones;
        std::optional<QString> origen;
        if (o.contains("origen") && !o.at("origen").is_null())
            origen = QString::fromStdString(o.at("origen").get<std::string>());
        _ponerOrigen(origen);
        _publicarCola();
        // The conditional yields a temporary, which the const reference keeps alive to the end of
        // the block.
        const nlohmann::json &pos = o.contains("pos") ? o.at("pos") : nlohmann::json();
        // Missing or null counts as 0. Text makes get() throw, while a fraction such as 1234.5 is
        // kept as 1234 and then stops the restore at the next test.
        _reanudarEn = ms(pos.is_null() ? 0 : pos.get<qint64>());
        if (!pos.is_null() && !pos.is_number_integer())
            co_return;
        const nlohmann::json &indice = o.contains("index") ? o.at("index") : nlohmann::json();
        if (!indice.is_number_integer())
            co_return;
        // Clamped to the songs actually read: with 10 songs, 12 becomes 9 and -3 becomes 0.
        posicion = int(std::clamp<qint64>(indice.get<qint64>(), 0, canciones.size() - 1));
    } catch (const std::exception &e) {
        // Stops at the first part that does not read; what was set stays.
        qCDebug(lcAudio) << "saved queue not restored:" << e.what();
        co_return;
    }
    // Outside the try, so an error while loading isn't reported as an unreadable queue. The paths
    // that leave the index unset have already returned.
    co_await _cargar(*posicion, _reanudarEn, false);
}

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
        if (!_servicio.relacionadas)
            throw std::runtime_error("sin servicio");
        // The wait may outlast the handler, hence the check after it and the one in the catch.
        QList<Song> parecidas = co_await _servicio.relacionadas(a->id());
        if (!yo)
            co_return;
        parecidas.removeIf([&](const Song &c) { return enCola.contains(c.id()); });
        std::shuffle(parecidas.begin(), parecidas.end(), *QRandomGenerator::global());
        if (parecidas.isEmpty())
            co_return;
        // Cut after the shuffle, so the songs kept are a random choice and not the first ones of
        // the reply.
        parecidas.resize(std::min<qsizetype>(parecidas.size(), maxParecidas));
        _cola.append(parecidas);
        // Added to both lists, so the original order also knows the new songs.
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
    // On the last song even a first failure pauses, as there is nothing to skip to.
    if (_fallos < maxFallos && _indice < _cola.size() - 1) {
        // Not awaited: a QCoro task starts at once and runs on after its handle is dropped.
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
    if (_sinSonarDesde && p > *_sinSonarDesde) {
        _sinSonarDesde.reset();
        _fallos = 0;
    }
    // The listening report, once per load.
    const auto d = _p->duracion();
    const ms umbral = (!d || *d >= 60s)
        ? ms(30s)
        : std::max<ms>(5s, std::chrono::duration_cast<std::chrono::seconds>(*d / 2));
    if (_escuchaContada != a->id() && p >= umbral) {
        // Marked before the calls, so later position updates for this song don't report it again.
        _escuchaContada = a->id();
        if (_servicio.contarEscucha)
            _servicio.contarEscucha(a->id());
        if (alEscuchar)
            alEscuchar(*a);
    }
    // The end-of-song fade-out.
    if (_fundido <= 0 || !d || _apagando || _modoRepetir == ModoRepetir::Uno)
        return;
    const ms restante = *d - p;
    // With a fade of 5 s and a 200 s song, nothing happens at 194 s; at 196 s the volume starts
    // down to 0 over the remaining 4 s.
    if (restante > std::chrono::seconds(_fundido) || restante <= 0ms)
        return;
    if (_p->sonando()) {
        // Set first, so the next position updates don't start the ramp again.
        _apagando = true;
        _rampaVolumen(restante, 0.0);
    }
}
