/*
 * Sorts a link into a song, playlist, album, user or nothing, and builds and checks the address
 * for opening it in a browser. The origin is passed in as text, so recognition needs no client;
 * `origen` alone reads the Api singleton.
 */
#include "enlace_servicio.h"

#include "api.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString EnlaceServicio::origen()
{
    // The client's origin: the build's, or the one a test points it at.
    QString o = Api::i().origen().toString(QUrl::StripTrailingSlash);
    if (o.endsWith(u'/')) // a bare "/" path is kept by StripTrailingSlash
        o.chop(1);
    return o;
}

EnlaceServicio EnlaceServicio::reconocer(const QString &enlace, const QString &origen)
{
    // The patterns are anchored at the start only, so "/song/12?x=1" still gives 12. A link to
    // another site keeps its scheme and matches none of them.
    static const QRegularExpression cancion(u"^/(?:song/|pages/song\\.php\\?id=)(\\d+)"_s);
    static const QRegularExpression playlist(u"^/(?:playlist/|pages/playlist\\.php\\?id=)(\\d+)"_s);
    static const QRegularExpression album(u"^/(?:album/|pages/album\\.php\\?id=)(\\d+)"_s);
    static const QRegularExpression usuario(u"^/(?:u/|pages/user\\.php\\?u=)([A-Za-z0-9_]+)"_s);

    QString ruta = enlace;
    if (!origen.isEmpty() && ruta.startsWith(origen))
        ruta = ruta.mid(origen.size());

    const std::pair<const QRegularExpression *, Tipo> numericos[] = {
        {&cancion, Tipo::Cancion}, {&playlist, Tipo::Playlist}, {&album, Tipo::Album}};
    for (const auto &[patron, tipo] : numericos) {
        const auto m = patron->match(ruta);
        if (!m.hasMatch())
            continue;
        bool ok = false;
        const int id = m.captured(1).toInt(&ok);
        // An int ends at 2147483647, so "/song/2147483648" clears `ok` and comes out as Ninguno.
        if (!ok)
            continue; // more digits than an id can hold: not one of ours
        return {tipo, id, {}};
    }
    if (const auto m = usuario.match(ruta); m.hasMatch())
        return {Tipo::Usuario, 0, m.captured(1)};
    return {};
}

QUrl EnlaceServicio::direccionNavegador(const QString &enlace, const QString &origen)
{
    QString texto = enlace;
    if (!texto.startsWith(u"http"_s))
        texto = origen + texto;
    return QUrl(texto, QUrl::StrictMode);
}

bool EnlaceServicio::abribleEnNavegador(const QUrl &url)
{
    const QString esquema = url.scheme();
    return url.isValid() && (esquema == u"http" || esquema == u"https") && !url.host().isEmpty();
}
