/*
 * Builds the home screen's tiles and mixes and starts its playback, for QML. The synchronous
 * methods turn the results of bl::inicio into variant lists; the others each wrap a private static
 * coroutine that settles with exito or fallo, and those that play obtain songs and hand them to
 * MusicHandler. Where no feed is passed in, the one held by Portada is read, so a mix index is
 * meaningful while that feed, the day and conSesion match the list shown.
 */
#include "acciones_inicio.h"

#include "api/api.h"
#include "api/portada_inicio.h"
#include "audio/handler/music_handler.h"
#include "logica_inicio.h"
#include "mixes.h"
#include "models/error_decodificacion.h"
#include "puente/resultado_qml.h"
#include "session/session.h"

#include <QDate>
#include <QQmlEngine>
#include <QRandomGenerator>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;
using bl::qml::exito;
using bl::qml::fallo;

namespace {

// With no feed held, an empty HomeData stands in, so callers build their lists without a special
// case.
HomeData feed()
{
    return Portada::i().datos().value_or(HomeData());
}

// A missing, null or unconvertible value falls back on the present feed, which lets QML leave the
// argument out.
HomeData feed(const QVariant &dado)
{
    return dado.canConvert<HomeData>() && !dado.isNull() ? dado.value<HomeData>() : feed();
}

// Takes the list by value and shuffles that copy, leaving the caller's order alone.
QList<Song> barajadas(QList<Song> l)
{
    std::shuffle(l.begin(), l.end(), *QRandomGenerator::global());
    return l;
}

} // namespace

AccionesInicio &AccionesInicio::i()
{
    static AccionesInicio instancia;
    return instancia;
}

AccionesInicio *AccionesInicio::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the engine from deleting the function-local static that i() returns.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QVariantList AccionesInicio::mixes(bool conSesion, const QVariant &datos) const
{
    QVariantList r;
    for (const auto &m : bl::inicio::construirMixes(feed(datos), conSesion, QDate::currentDate().day()))
        r << m.comoMapa();
    return r;
}

QVariantList AccionesInicio::rapidos(const QVariantList &mias, const QVariant &datos) const
{
    const HomeData inicio = feed(datos);
    QList<Playlist> propias;
    for (const QVariant &v : mias) {
        if (v.canConvert<Playlist>())
            propias << v.value<Playlist>();
    }
    // The song tiles' indice counts within this list, so both must come from the same feed value;
    // otherwise at() could run past the end.
    const QList<Song> canciones = bl::inicio::recientes(inicio);
    QVariantList r;
    for (const auto &t : bl::inicio::rapidos(inicio, propias)) {
        using T = bl::inicio::Rapido::Tipo;
        QVariantMap m {{u"titulo"_s, t.titulo}, {u"indice"_s, t.indice}};
        m[u"tipo"_s] = t.tipo == T::Favoritas ? u"favoritas"_s
            : t.tipo == T::Playlist           ? u"playlist"_s
                                              : u"cancion"_s;
        if (t.tipo == T::Playlist)
            m[u"playlist"_s] = QVariant::fromValue(t.playlist);
        if (t.tipo == T::Cancion)
            m[u"cancion"_s] = QVariant::fromValue(canciones.at(t.indice));
        r << m;
    }
    return r;
}

QVariantList AccionesInicio::recientes() const
{
    return comoVariantes(bl::inicio::recientes(feed()));
}

QCoro::QmlTask AccionesInicio::reproducirMix(int indice, bool conSesion)
{
    return _reproducirMix(indice, conSesion);
}
QCoro::QmlTask AccionesInicio::sorprender()
{
    return _sorprender();
}
QCoro::QmlTask AccionesInicio::reproducirPlaylist(qint64 id)
{
    return _reproducirPlaylist(id);
}
QCoro::QmlTask AccionesInicio::refrescar()
{
    return _refrescar();
}

QCoro::Task<QVariant> AccionesInicio::_refrescar()
{
    // Both start at once (tasks are eager); the feed keeps its own failure.
    auto feed = Portada::i().cargar();
    auto biblioteca = Session::i().refrescarBiblioteca();
    co_await feed;
    try {
        co_await biblioteca;
    } catch (const ErrorDecodificacion &) {
        // A library that cannot be read stays as it was.
    }
    co_return exito();
}

QCoro::Task<QVariant> AccionesInicio::_reproducirMix(int indice, bool conSesion)
{
    using C = bl::inicio::Mix::Cargador;
    // The list is rebuilt rather than kept: the day seeds its random choices, so the same feed,
    // day and conSesion give the same list. With a session the personal mixes come first, which
    // shifts the others.
    const auto lista = bl::inicio::construirMixes(feed(), conSesion, QDate::currentDate().day());
    // An index outside the list settles as a success carrying false, like a mix without songs.
    if (indice < 0 || indice >= lista.size())
        co_return exito(false);
    const bl::inicio::Mix mix = lista.at(indice);
    QList<Song> canciones;
    try {
        switch (mix.cargador) {
        case C::Lista:
            // This mix carries its songs, so nothing is requested.
            canciones = mix.canciones;
            break;
        case C::Favoritas:
            canciones = co_await Api::i().favoritas();
            break;
        case C::Obra: {
            FiltroCanciones f;
            f.obra = mix.obra;
            f.orden = mix.orden;
            canciones = (co_await Api::i().canciones(80, f)).songs;
            break;
        }
        case C::Tipo: {
            FiltroCanciones f;
            f.tipo = mix.tipo;
            canciones = (co_await Api::i().canciones(80, f)).songs;
            break;
        }
        }
    } catch (const ApiError &e) {
        co_return fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return fallo(e.mensaje());
    }
    if (canciones.isEmpty())
        co_return exito(false);
    // The shuffle precedes the cut, so of 80 songs any 60 may play, not just the first 60.
    co_await MusicHandler::i().reproducirLista(barajadas(canciones).mid(0, 60), mix.titulo);
    co_return exito(true);
}

QCoro::Task<QVariant> AccionesInicio::_sorprender()
{
    try {
        // One song is requested only to learn the total, from which a page is drawn: 101 songs
        // make 3 pages, so pagina is 1, 2 or 3.
        const auto cuantas = co_await Api::i().canciones(1);
        const int pagina = LogicaInicio::paginaSorpresa(cuantas.total, *QRandomGenerator::global());
        FiltroCanciones f;
        f.pagina = pagina;
        const auto pag = co_await Api::i().canciones(50, f);
        // The draw below needs at least one song. The outer catch turns this throw into a failed
        // result.
        if (pag.songs.isEmpty())
            throw ApiError(u"No se encontró ninguna canción."_s, 0, false);
        const Song elegida = pag.songs.at(QRandomGenerator::global()->bounded(int(pag.songs.size())));
        QList<Song> relacionadas;
        try {
            relacionadas = co_await Api::i().relacionadas(elegida.id());
        } catch (const ApiError &) {
            // Without related songs the surprise is the one song.
        }
        co_await MusicHandler::i().reproducirLista(
            bl::inicio::colaSorpresa(elegida, relacionadas), u"Sorpréndeme"_s);
        co_return exito(elegida.title());
    } catch (const ApiError &e) {
        co_return fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return fallo(e.mensaje());
    }
}

QCoro::Task<QVariant> AccionesInicio::_reproducirPlaylist(qint64 id)
{
    try {
        const auto r = co_await Api::i().playlist(id);
        co_await MusicHandler::i().reproducirLista(r.songs, u"Playlist «"_s + r.playlist.title() + u"»"_s);
        co_return exito();
    } catch (const ApiError &e) {
        co_return fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return fallo(e.mensaje());
    }
}
