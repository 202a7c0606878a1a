/*
 * Turns profile data into what the page shows: icons, texts, counters and the links that may be
 * opened. Apart from loading the profile and handing a link to the system, the methods compute
 * their result from their arguments and keep no state. direccionEnlace is the one gate for links:
 * abrible and abrirEnlace both read its empty address as a refusal.
 */
#include "logica_perfil.h"

#include "api/api.h"
#include "models/formato.h"
#include "puente/resultado_qml.h"
#include "ui/ui_log.h"

#include <QDesktopServices>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

LogicaPerfil &LogicaPerfil::i()
{
    static LogicaPerfil instancia;
    return instancia;
}

LogicaPerfil *LogicaPerfil::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the QML engine from deleting the static instance.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QCoro::QmlTask LogicaPerfil::cargar(const QString &usuario)
{
    return bl::qml::resultado(Api::i().perfil(usuario));
}

QString LogicaPerfil::iconoEnlace(const QString &tipo)
{
    if (tipo == u"youtube")
        return u"smart_display"_s;
    if (tipo == u"twitter")
        return u"alternate_email"_s;
    if (tipo == u"instagram")
        return u"photo_camera"_s;
    if (tipo == u"tiktok")
        return u"music_video"_s;
    if (tipo == u"discord")
        return u"chat"_s;
    // Unlisted types get the general web icon. The comparison is exact, so "YouTube" in mixed case
    // ends here too.
    return u"public"_s;
}

QString LogicaPerfil::textoEnlace(const EnlacePerfil &e)
{
    return e.type() == u"discord" ? e.value() : e.name();
}

QUrl LogicaPerfil::direccionEnlace(const EnlacePerfil &e)
{
    if (e.type() == u"discord")
        return {};
    // Another user wrote it: only a web page, never a local file or a
    // program's own scheme.
    const QUrl url(e.value().trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    // Each test refuses something different: strict parsing rejects malformed text, the scheme
    // test rejects file: and also a bare host name, whose scheme is empty, and the host test
    // rejects an address that names no server.
    if (!url.isValid() || (esquema != u"http" && esquema != u"https") || url.host().isEmpty())
        return {};
    return url;
}

bool LogicaPerfil::abrirEnlace(const EnlacePerfil &e) const
{
    // The address is worked out again here, so a caller that skipped abrible still cannot open a
    // refused link.
    const QUrl url = direccionEnlace(e);
    if (url.isEmpty()) {
        qCDebug(lcUi).noquote() << "profile: link refused:" << e.value();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

QVariantList LogicaPerfil::datos(const QMap<QString, qint64> &stats)
{
    struct Dato {
        QString clave, palabra, icono;
    };
    // The order of the rows is the order of the tiles; clave must match the key used in the stats
    // map.
    static const Dato tabla[] = {
        {u"plays"_s, u"escuchas"_s, u"headphones"_s},
        {u"favorites"_s, u"favoritas"_s, u"favorite"_s},
        {u"playlists"_s, u"playlists"_s, u"queue_music"_s},
        {u"comments"_s, u"comentarios"_s, u"chat_bubble"_s},
    };
    QVariantList l;
    // The loop follows the table and not the map: stats holding only plays = 12 still give four
    // tiles, the other three with 0, and unknown keys are ignored.
    for (const auto &d : tabla) {
        l << QVariantMap {{u"numero"_s, formatoNumero(stats.value(d.clave, 0))}, {u"palabra"_s, d.palabra},
            {u"icono"_s, d.icono}};
    }
    return l;
}

QString LogicaPerfil::biografia(const PerfilCompleto &p)
{
    return p.bio().value_or(QString()).trimmed();
}

bool LogicaPerfil::sinMusica(const PerfilCompleto &p)
{
    // The user's own profile never counts as empty, whatever its lists hold.
    return !p.isMe() && p.top().isEmpty() && p.favorites().isEmpty() && p.playlists().isEmpty();
}

QVariantList LogicaPerfil::topCinco(const PerfilCompleto &p)
{
    // mid stops at the end of the list, so three songs give three and an empty list gives none.
    return comoVariantes(p.top().mid(0, 5));
}

QString LogicaPerfil::subtituloPlaylist(const Playlist &p)
{
    // A private playlist with 12 songs reads "12 canciones · privada".
    QString t = QString::number(p.songCount()) + u" canciones"_s;
    if (!p.isPublic())
        t += u" · privada"_s;
    return t;
}

QString LogicaPerfil::autorCancion(const Song &s)
{
    const QString artista = s.artist();
    if (!artista.isEmpty())
        return artista;
    // With neither artist nor work the result is an empty string.
    return s.work().value_or(QString());
}
