/*
 * Runs the song menu's and playlist dialogs' requests against Api and turns their outcome into
 * result maps for QML. Each public method only starts a private coroutine, which awaits the
 * service and maps ApiError and ErrorDecodificacion to a failed result. The radio request goes one
 * step further and hands the songs it got to MusicHandler for playback.
 */
#include "peticiones_cancion.h"

#include "api/api.h"
#include "audio/handler/music_handler.h"
#include "models/error_decodificacion.h"
#include "puente/resultado_qml.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

PeticionesCancion &PeticionesCancion::i()
{
    static PeticionesCancion instancia;
    return instancia;
}

PeticionesCancion *PeticionesCancion::create(QQmlEngine *, QJSEngine *)
{
    // The static instance belongs to C++; without this the engine could try to delete it.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QCoro::QmlTask PeticionesCancion::radio(const Song &cancion)
{
    return _radio(cancion);
}

// The song is a copy held by the coroutine, because it is read again after the first wait, when
// the caller's reference may be gone.
QCoro::Task<QVariant> PeticionesCancion::_radio(Song cancion)
{
    QList<Song> relacionadas;
    try {
        relacionadas = co_await Api::i().relacionadas(cancion.id());
    } catch (const ApiError &e) {
        // Leaving here keeps the current playback untouched, since the player is only called once
        // the related songs have arrived.
        co_return bl::qml::fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return bl::qml::fallo(e.mensaje());
    }
    // The chosen song leads the queue, so with no related songs the radio still plays that one.
    QList<Song> cola {cancion};
    cola += relacionadas;
    co_await MusicHandler::i().reproducirLista(cola, u"Radio de «"_s + cancion.title() + u"»"_s);
    co_return bl::qml::exito();
}

QCoro::QmlTask PeticionesCancion::quitarDePlaylist(qint64 playlist, qint64 cancion)
{
    return _quitarDePlaylist(playlist, cancion);
}

QCoro::Task<QVariant> PeticionesCancion::_quitarDePlaylist(qint64 playlist, qint64 cancion)
{
    try {
        co_await Api::i().quitarDePlaylist(playlist, cancion);
    } catch (const ApiError &e) {
        co_return bl::qml::fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return bl::qml::fallo(e.mensaje());
    }
    co_return bl::qml::exito();
}

QCoro::QmlTask PeticionesCancion::crearPlaylist(const QString &nombre, bool publica)
{
    return _crearPlaylist(nombre, publica);
}

QCoro::Task<QVariant> PeticionesCancion::_crearPlaylist(QString nombre, bool publica)
{
    try {
        const Playlist p = co_await Api::i().crearPlaylist(nombre, publica);
        // The Playlist is wrapped in a QVariant so that it can travel as `valor` in the result
        // map.
        co_return bl::qml::exito(QVariant::fromValue(p));
    } catch (const ApiError &e) {
        co_return bl::qml::fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return bl::qml::fallo(e.mensaje());
    }
}

QCoro::QmlTask PeticionesCancion::anadirAPlaylist(qint64 playlist, qint64 cancion)
{
    return _anadirAPlaylist(playlist, cancion);
}

QCoro::Task<QVariant> PeticionesCancion::_anadirAPlaylist(qint64 playlist, qint64 cancion)
{
    try {
        const bool ya = co_await Api::i().anadirAPlaylist(playlist, cancion);
        co_return bl::qml::exito(ya);
    } catch (const ApiError &e) {
        co_return bl::qml::fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return bl::qml::fallo(e.mensaje());
    }
}
