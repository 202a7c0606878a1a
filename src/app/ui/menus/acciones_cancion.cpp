#include "acciones_cancion.h"

#include "api.h"
#include "error_decodificacion.h"
#include "music_handler.h"
#include "resultado_qml.h"

#include "entradas_menu.h"
#include "formato.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

AccionesCancion &AccionesCancion::i()
{
    static AccionesCancion instancia;
    return instancia;
}

AccionesCancion *AccionesCancion::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QVariantList AccionesCancion::entradas(const Song &c, bool favorita, const QString &descarga, bool conContexto)
{
    bl::menu::Estado e;
    e.favorita = favorita;
    e.descarga = descarga == u"descargada" ? bl::menu::Descarga::Descargada
        : descarga == u"bajando"           ? bl::menu::Descarga::Bajando
                                           : bl::menu::Descarga::Ninguna;
    e.tieneAlbum = c.albumId().has_value();
    e.artista = c.artist();
    e.quitableDePlaylist = conContexto && c.canRemove();
    QVariantList r;
    for (const auto &x : bl::menu::entradas(e))
        r.append(QVariantMap{{u"clave"_s, x.clave}, {u"icono"_s, x.icono}, {u"texto"_s, x.texto},
            {u"color"_s, x.color}});
    return r;
}

QString AccionesCancion::lineaCabecera(const Song &c)
{
    return bl::menu::lineaCabecera(c.subtitle(), formatoDuracion(c.duration()));
}

QCoro::QmlTask AccionesCancion::radio(const Song &cancion)
{
    return _radio(cancion);
}

QCoro::Task<QVariant> AccionesCancion::_radio(Song cancion)
{
    QList<Song> relacionadas;
    try {
        relacionadas = co_await Api::i().relacionadas(cancion.id());
    } catch (const ApiError &e) {
        co_return bl::qml::fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return bl::qml::fallo(e.mensaje());
    }
    QList<Song> cola{cancion};
    cola += relacionadas;
    co_await MusicHandler::i().reproducirLista(cola, u"Radio de «"_s + cancion.title() + u"»"_s);
    co_return bl::qml::exito();
}

QCoro::QmlTask AccionesCancion::quitarDePlaylist(qint64 playlist, qint64 cancion)
{
    return _quitarDePlaylist(playlist, cancion);
}

QCoro::Task<QVariant> AccionesCancion::_quitarDePlaylist(qint64 playlist, qint64 cancion)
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

QCoro::QmlTask AccionesCancion::crearPlaylist(const QString &nombre, bool publica)
{
    return _crearPlaylist(nombre, publica);
}

QCoro::Task<QVariant> AccionesCancion::_crearPlaylist(QString nombre, bool publica)
{
    try {
        const Playlist p = co_await Api::i().crearPlaylist(nombre, publica);
        co_return bl::qml::exito(QVariant::fromValue(p));
    } catch (const ApiError &e) {
        co_return bl::qml::fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return bl::qml::fallo(e.mensaje());
    }
}

QCoro::QmlTask AccionesCancion::anadirAPlaylist(qint64 playlist, qint64 cancion)
{
    return _anadirAPlaylist(playlist, cancion);
}

QCoro::Task<QVariant> AccionesCancion::_anadirAPlaylist(qint64 playlist, qint64 cancion)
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
