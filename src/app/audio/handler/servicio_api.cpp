/*
 * Connects MusicHandler to the web API. One function supplies the callbacks that autoplay and
 * listening reports use; the other turns a link into songs and has the handler play them.
 */
#include "servicio_api.h"

#include "api/api.h"
#include "api/api_error.h"
#include "api/enlace_servicio.h"
#include "audio/audio_log.h"

#include <QPointer>

using namespace Qt::StringLiterals;

MusicHandler::Servicio servicioApi()
{
    MusicHandler::Servicio s;
    // Api::i() is looked up on each call, so the callbacks capture nothing.
    s.relacionadas = [](qint64 id) { return Api::i().relacionadas(id); };
    s.contarEscucha = [](qint64 id) { return Api::i().contarEscucha(id); };
    return s;
}

// Returns true once playback has been asked for and the handler still exists. User links, unknown
// links, empty lists and errors give false. `enlace` is taken by value because a coroutine can
// outlive its caller's string.
QCoro::Task<bool> reproducirEnlace(MusicHandler &h, QString enlace)
{
    using Tipo = EnlaceServicio::Tipo;
    // The links of the service this client talks to.
    const QString origen = Api::i().origen().toString(QUrl::StripTrailingSlash);
    const EnlaceServicio d = EnlaceServicio::reconocer(enlace.trimmed(), origen);
    QPointer<MusicHandler> yo = &h;
    try {
        switch (d.tipo) {
        case Tipo::Cancion: {
            const SongDetail detalle = co_await Api::i().cancion(d.id);
            // The handler may have gone during the request, so `h` is used only while `yo` is set.
            if (yo)
                co_await h.reproducirCancion(detalle.song());
            co_return bool(yo);
        }
        case Tipo::Album: {
            const AlbumCanciones a = co_await Api::i().album(d.id);
            // An empty album is never passed on, which leaves the current queue alone.
            if (yo && !a.songs.isEmpty())
                co_await h.reproducirLista(a.songs, u"Álbum «"_s + a.album.title() + u"»"_s);
            co_return bool(yo) && !a.songs.isEmpty();
        }
        case Tipo::Playlist: {
            const PlaylistCanciones p = co_await Api::i().playlist(d.id);
            if (yo && !p.songs.isEmpty())
                co_await h.reproducirLista(p.songs, u"Playlist «"_s + p.playlist.title() + u"»"_s);
            co_return bool(yo) && !p.songs.isEmpty();
        }
        // Recognised, but with nothing to play.
        case Tipo::Usuario:
        case Tipo::Ninguno:
            break;
        }
    } catch (const ApiError &e) {
        qCInfo(lcAudio).noquote() << u"link not played: "_s + e.mensaje;
    } catch (const std::exception &e) {
        qCInfo(lcAudio) << "link not played:" << e.what();
    }
    co_return false;
}
