/*
 * Bridges the song menu's QML view to the menu rules and the session. The entries and the header
 * are computed at once from a Song, while the favourite toggle and the library refresh run as
 * coroutines over Session. Those two catch the exceptions named in their handlers and settle with
 * a result map, which the view reads instead of an error.
 */
#include "acciones_cancion.h"

#include "entradas_menu.h"
#include "models/error_decodificacion.h"
#include "models/formato.h"
#include "puente/resultado_qml.h"
#include "session/session.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

AccionesCancion &AccionesCancion::i()
{
    static AccionesCancion instancia;
    return instancia;
}

AccionesCancion *AccionesCancion::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function-local static, so the QML engine must not take ownership and
    // delete it.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QVariantList AccionesCancion::entradas(
    const Song &c, bool favorita, const QString &descarga, bool conContexto)
{
    bl::menu::Estado e;
    e.favorita = favorita;
    // Text other than the two known states counts as not downloaded.
    e.descarga = descarga == u"descargada" ? bl::menu::Descarga::Descargada
        : descarga == u"bajando"           ? bl::menu::Descarga::Bajando
                                           : bl::menu::Descarga::Ninguna;
    e.tieneAlbum = c.albumId().has_value();
    e.artista = c.artist();
    e.quitableDePlaylist = conContexto && c.canRemove();
    QVariantList r;
    for (const auto &x : bl::menu::entradas(e))
        r.append(QVariantMap {
            {u"clave"_s, x.clave}, {u"icono"_s, x.icono}, {u"texto"_s, x.texto}, {u"color"_s, x.color}});
    return r;
}

QString AccionesCancion::lineaCabecera(const Song &c)
{
    return bl::menu::lineaCabecera(c.subtitle(), formatoDuracion(c.duration()));
}

QCoro::QmlTask AccionesCancion::alternarFavorita(const Song &cancion)
{
    return _alternarFavorita(cancion);
}

// The song is taken by value: the coroutine outlives the caller's reference once it suspends.
QCoro::Task<QVariant> AccionesCancion::_alternarFavorita(Song cancion)
{
    try {
        const bool ahora = co_await Session::i().alternarFavorita(std::move(cancion));
        co_return bl::qml::exito(ahora);
    } catch (const ApiError &e) {
        co_return bl::qml::fallo(e);
    } catch (const ErrorDecodificacion &e) {
        co_return bl::qml::fallo(e.mensaje());
    }
}

QCoro::QmlTask AccionesCancion::refrescarBiblioteca()
{
    return _refrescarBiblioteca();
}

QCoro::Task<QVariant> AccionesCancion::_refrescarBiblioteca()
{
    try {
        co_await Session::i().refrescarBiblioteca();
    } catch (const ErrorDecodificacion &e) {
        co_return bl::qml::fallo(e.mensaje());
    }
    co_return bl::qml::exito();
}
