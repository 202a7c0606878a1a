#include "enlaces.h"

#include "api.h"
#include "ui_log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

Enlaces &Enlaces::i()
{
    static Enlaces instancia;
    return instancia;
}

Enlaces *Enlaces::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QString Enlaces::origen()
{
    // The client's origin: the build's, or the one a test points it at.
    QString o = Api::i().origen().toString(QUrl::StripTrailingSlash);
    if (o.endsWith(u'/')) // a bare "/" path is kept by StripTrailingSlash
        o.chop(1);
    return o;
}

Enlaces::Destino Enlaces::reconocer(const QString &enlace, const QString &origen)
{
    using Tipo = Destino::Tipo;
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
        if (!ok)
            continue; // more digits than an id can hold: not one of ours
        return {tipo, id, {}};
    }
    if (const auto m = usuario.match(ruta); m.hasMatch())
        return {Tipo::Usuario, 0, m.captured(1)};
    return {};
}

QUrl Enlaces::direccionNavegador(const QString &enlace, const QString &origen)
{
    QString texto = enlace;
    if (!texto.startsWith(u"http"_s))
        texto = origen + texto;
    return QUrl(texto, QUrl::StrictMode);
}

bool Enlaces::abribleEnNavegador(const QUrl &url)
{
    const QString esquema = url.scheme();
    return url.isValid() && (esquema == u"http" || esquema == u"https") && !url.host().isEmpty();
}

QVariantMap Enlaces::destino(const QString &enlace) const
{
    const Destino d = reconocer(enlace, origen());
    QString tipo;
    switch (d.tipo) {
    case Destino::Tipo::Cancion:
        tipo = u"cancion"_s;
        break;
    case Destino::Tipo::Playlist:
        tipo = u"playlist"_s;
        break;
    case Destino::Tipo::Album:
        tipo = u"album"_s;
        break;
    case Destino::Tipo::Usuario:
        tipo = u"usuario"_s;
        break;
    case Destino::Tipo::Ninguno:
        break;
    }
    return {{u"tipo"_s, tipo}, {u"id"_s, d.id}, {u"usuario"_s, d.usuario}};
}

bool Enlaces::abrirFuera(const QString &enlace) const
{
    const QUrl url = direccionNavegador(enlace, origen());
    if (!abribleEnNavegador(url)) {
        qCWarning(lcUi).noquote() << "link refused:" << enlace;
        return false;
    }
    return QDesktopServices::openUrl(url);
}

QString Enlaces::copiarEnlace(const QString &ruta) const
{
    const QString completo = enlaceCompleto(ruta);
    if (auto *portapapeles = QGuiApplication::clipboard())
        portapapeles->setText(completo);
    return completo;
}
