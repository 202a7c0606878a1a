/*
 * Runs the API requests behind the collection screens and turns their outcome into results that
 * QML can read. A public method passes its arguments to a private coroutine, which awaits the API,
 * packs the records as variants and returns them as a success. API and decoding errors become
 * failure results instead of leaving the coroutine as exceptions. The coroutines are static and
 * keep no state of their own between calls, but the work lookup also reads the home feed and the
 * history can come from the preferences.
 */
#include "cargas_coleccion.h"

#include "api/api.h"
#include "api/portada_inicio.h"
#include "models/error_decodificacion.h"
#include "prefs/preferencias.h"
#include "puente/resultado_qml.h"
#include "ui/enlaces/pantallas.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;
using bl::qml::exito;
using bl::qml::fallo;

// Every request turns its failures into results the same way.
#define BL_FALLOS                                                                                            \
    catch (const ApiError &e)                                                                                \
    {                                                                                                        \
        co_return fallo(e);                                                                                  \
    }                                                                                                        \
    catch (const ErrorDecodificacion &e)                                                                     \
    {                                                                                                        \
        co_return fallo(e.mensaje());                                                                        \
    }

CargasColeccion &CargasColeccion::i()
{
    static CargasColeccion instancia;
    return instancia;
}

CargasColeccion *CargasColeccion::create(QQmlEngine *, QJSEngine *)
{
    // An engine takes ownership of what a singleton factory returns and would delete it on
    // shutdown. This object is a function-local static, so it has to stay owned by C++.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QCoro::QmlTask CargasColeccion::cancion(qint64 id)
{
    return _cancion(id);
}
QCoro::QmlTask CargasColeccion::playlist(qint64 id)
{
    return _playlist(id);
}
QCoro::QmlTask CargasColeccion::album(qint64 id)
{
    return _album(id);
}
QCoro::QmlTask CargasColeccion::artista(const QString &nombre)
{
    // Trimming here lets a name made only of blanks reach _canciones as empty, where it fails
    // without a request.
    return _canciones(nombre.trimmed(), 0, {});
}
QCoro::QmlTask CargasColeccion::obra(const QVariant &obra)
{
    return _obra(obra);
}
QCoro::QmlTask CargasColeccion::tipo(const QString &tipo)
{
    return _canciones({}, 0, tipo.trimmed());
}
QCoro::QmlTask CargasColeccion::favoritas()
{
    return _favoritas();
}
QCoro::QmlTask CargasColeccion::historial(bool conSesion)
{
    return _historial(conSesion);
}
QCoro::QmlTask CargasColeccion::duplicarPlaylist(qint64 id)
{
    return _duplicar(id);
}
QCoro::QmlTask CargasColeccion::borrarPlaylist(qint64 id)
{
    return _borrar(id);
}
QCoro::QmlTask CargasColeccion::seguirPlaylist(qint64 id)
{
    return _seguir(id);
}

QCoro::QmlTask CargasColeccion::ordenarPlaylist(qint64 id, const QVariantList &ids)
{
    // The ids keep the order and length of the given list, because the order is what the request
    // transmits. An element that does not convert to a number becomes 0.
    QList<qint64> l;
    for (const QVariant &v : ids)
        l << v.toLongLong();
    return _ordenar(id, l);
}

QCoro::QmlTask CargasColeccion::editarPlaylist(
    qint64 id, const QString &titulo, const QString &descripcion, bool publica, bool colaborativa)
{
    return _editar(id, titulo, descripcion, publica, colaborativa);
}

QCoro::Task<QVariant> CargasColeccion::_cancion(qint64 id)
{
    try {
        // The two requests run one after the other, so the related songs are asked for only once
        // the detail has arrived. If the second one fails, the loaded detail is dropped too and
        // the caller gets only the failure.
        const SongDetail detalle = co_await Api::i().cancion(id);
        const QList<Song> parecidas = co_await Api::i().relacionadas(id);
        co_return exito(QVariantMap {
            {u"detalle"_s, QVariant::fromValue(detalle)}, {u"parecidas"_s, comoVariantes(parecidas)}});
    }
    BL_FALLOS
}

QCoro::Task<QVariant> CargasColeccion::_playlist(qint64 id)
{
    try {
        // One answer carries both the playlist and its songs, so unlike _cancion this needs no
        // second request.
        const auto r = co_await Api::i().playlist(id);
        co_return exito(QVariantMap {
            {u"playlist"_s, QVariant::fromValue(r.playlist)}, {u"songs"_s, comoVariantes(r.songs)}});
    }
    BL_FALLOS
}

QCoro::Task<QVariant> CargasColeccion::_album(qint64 id)
{
    try {
        const auto r = co_await Api::i().album(id);
        co_return exito(
            QVariantMap {{u"album"_s, QVariant::fromValue(r.album)}, {u"songs"_s, comoVariantes(r.songs)}});
    }
    BL_FALLOS
}

// The strings are taken by value because the coroutine outlives the call that started it.
// References to the trimmed temporaries of artista and tipo would dangle after the first
// suspension.
QCoro::Task<QVariant> CargasColeccion::_canciones(QString artista, qint64 obra, QString tipo)
{
    // Without a name the request would list the whole catalogue.
    if (artista.isEmpty() && obra <= 0 && tipo.isEmpty())
        co_return fallo(u"No encontrado."_s);
    try {
        // Only the criteria that were given are set, so an artist request carries no work or type
        // condition.
        FiltroCanciones filtro;
        if (!artista.isEmpty())
            filtro.artista = artista;
        if (obra > 0)
            filtro.obra = obra;
        if (!tipo.isEmpty())
            filtro.tipo = tipo;
        const auto r = co_await Api::i().canciones(100, filtro);
        // The total is the service's own count and not the length of the list, which was requested
        // with a limit of 100.
        co_return exito(QVariantMap {{u"songs"_s, comoVariantes(r.songs)}, {u"total"_s, r.total}});
    }
    BL_FALLOS
}

// Resolves a work in three steps: from the given value, then from the home feed, then from the
// first song of the answer. Each step fills only what is still empty, so the caller's own values
// win. A usable id must be known before the request, while the name may still come from its
// answer.
QCoro::Task<QVariant> CargasColeccion::_obra(QVariant dada)
{
    qint64 id = Pantallas::idDe(dada);
    QString nombre = Pantallas::textoDe(Pantallas::campo(dada, u"name"_s), {});
    QString color = Pantallas::textoDe(Pantallas::campo(dada, u"color"_s), {});
    QString portada = Pantallas::textoDe(Pantallas::campo(dada, u"cover"_s), {});
    // A plain string without an id is taken as the work's name, which the feed search below has to
    // turn into an id.
    if (id == 0 && dada.metaType().id() == QMetaType::QString)
        nombre = dada.toString().trimmed();
    // The feed's works fill in what the caller did not hand over.
    if (Portada::i().datos()) {
        for (const Work &w : Portada::i().datos()->works()) {
            // A known id decides alone and the name is not compared. Without one, the name must
            // match in full, ignoring case, and an empty name matches nothing.
            const bool es = id > 0
                ? w.id() == id
                : (!nombre.isEmpty() && w.name().compare(nombre, Qt::CaseInsensitive) == 0);
            if (!es)
                continue;
            // This matters for a match by name, where the id was still missing. For a match by id
            // it changes nothing.
            id = w.id();
            if (nombre.isEmpty())
                nombre = w.name();
            if (color.isEmpty())
                color = w.color();
            if (portada.isEmpty())
                portada = w.cover().value_or(QString());
            // The first match ends the search, so a later work with the same name is not
            // considered.
            break;
        }
    }
    // A name that the feed does not list ends here, because the songs can only be requested by id.
    if (id <= 0)
        co_return fallo(u"Obra no encontrada."_s);
    try {
        FiltroCanciones filtro;
        filtro.obra = id;
        const auto r = co_await Api::i().canciones(100, filtro);
        // Reached with an empty name when a bare id was given and the feed did not supply one. The
        // first song then provides the name, and also the colour if that is missing. The cover has
        // no such source and stays empty.
        if (nombre.isEmpty() && !r.songs.isEmpty()) {
            nombre = r.songs.first().work().value_or(QString());
            if (color.isEmpty())
                color = r.songs.first().color().value_or(QString());
        }
        // Without any name the work counts as not found, even though the request itself succeeded.
        if (nombre.isEmpty())
            co_return fallo(u"Obra no encontrada."_s);
        const QVariantMap obra {
            {u"id"_s, id}, {u"name"_s, nombre}, {u"color"_s, color}, {u"cover"_s, portada}};
        co_return exito(
            QVariantMap {{u"songs"_s, comoVariantes(r.songs)}, {u"total"_s, r.total}, {u"obra"_s, obra}});
    }
    BL_FALLOS
}

QCoro::Task<QVariant> CargasColeccion::_favoritas()
{
    try {
        // The value is the list itself and not a map, unlike the song lists of the other requests.
        co_return exito(comoVariantes(co_await Api::i().favoritas()));
    }
    BL_FALLOS
}

QCoro::Task<QVariant> CargasColeccion::_historial(bool conSesion)
{
    // Builds the result from the history stored in the preferences. It is shared by the signed-out
    // case and the offline fallback, and marks its origin with local set to true.
    const auto local = [] {
        return exito(
            QVariantMap {{u"canciones"_s, comoVariantes(Preferencias::i().historial())}, {u"local"_s, true}});
    };
    if (!conSesion)
        co_return local();
    // The handlers below only record what went wrong, so that the choice between the local history
    // and the error is made in one place after them.
    bool sinRed = false;
    QVariant error;
    try {
        const QList<Song> servidor = co_await Api::i().historial();
        co_return exito(QVariantMap {{u"canciones"_s, comoVariantes(servidor)}, {u"local"_s, false}});
    } catch (const ApiError &e) {
        // Only an API error can report a missing connection. After a decoding error sinRed stays
        // false, so that error is returned even if a local history exists.
        sinRed = e.sinConexion;
        error = fallo(e);
    } catch (const ErrorDecodificacion &e) {
        error = fallo(e.mensaje());
    }
    // Without a network the device's own history stands in, when there is one.
    if (sinRed && !Preferencias::i().historial().isEmpty())
        co_return local();
    co_return error;
}

QCoro::Task<QVariant> CargasColeccion::_ordenar(qint64 id, QList<qint64> ids)
{
    try {
        co_await Api::i().ordenarPlaylist(id, ids);
        co_return exito();
    }
    BL_FALLOS
}

QCoro::Task<QVariant> CargasColeccion::_duplicar(qint64 id)
{
    try {
        co_return exito(QVariant::fromValue(co_await Api::i().duplicarPlaylist(id)));
    }
    BL_FALLOS
}

QCoro::Task<QVariant> CargasColeccion::_borrar(qint64 id)
{
    try {
        co_await Api::i().borrarPlaylist(id);
        // Deleting gives nothing back, so the success carries no value.
        co_return exito();
    }
    BL_FALLOS
}

QCoro::Task<QVariant> CargasColeccion::_seguir(qint64 id)
{
    try {
        co_return exito(co_await Api::i().seguirPlaylist(id));
    }
    BL_FALLOS
}

QCoro::Task<QVariant> CargasColeccion::_editar(
    qint64 id, QString titulo, QString descripcion, bool publica, bool colaborativa)
{
    try {
        co_return exito(QVariant::fromValue(
            co_await Api::i().editarPlaylist(id, titulo, descripcion, publica, colaborativa)));
    }
    BL_FALLOS
}
