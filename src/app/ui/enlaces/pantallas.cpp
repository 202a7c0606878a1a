#include "pantallas.h"

#include "app_nav.h"
#include "enlaces.h"

#include <QJSValue>
#include <QLoggingCategory>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<QVariant> nada()
{
    co_return QVariant();
}

} // namespace

Pantallas &Pantallas::i()
{
    static Pantallas instancia;
    return instancia;
}

Pantallas *Pantallas::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QCoro::QmlTask Pantallas::_abrir(const QString &nombre, const QVariantMap &propiedades)
{
    const QUrl direccion = AppNav::vista(nombre);
    if (direccion.isEmpty()) {
        qWarning().noquote() << "Pantalla no disponible:" << nombre;
        return nada();
    }
    return AppNav::i().abrirPagina(QJSValue(direccion.toString()), propiedades);
}

QCoro::QmlTask Pantallas::abrirCancion(qint64 id) { return _abrir(u"PantallaCancion"_s, {{u"idCancion"_s, id}}); }
QCoro::QmlTask Pantallas::abrirPlaylist(qint64 id) { return _abrir(u"PantallaPlaylist"_s, {{u"idPlaylist"_s, id}}); }
QCoro::QmlTask Pantallas::abrirAlbum(qint64 id) { return _abrir(u"PantallaAlbum"_s, {{u"idAlbum"_s, id}}); }
QCoro::QmlTask Pantallas::abrirArtista(const QString &nombre)
{
    return _abrir(u"PantallaArtista"_s, {{u"nombre"_s, nombre}});
}
QCoro::QmlTask Pantallas::abrirObra(const QString &obra) { return _abrir(u"PantallaObra"_s, {{u"obra"_s, obra}}); }
QCoro::QmlTask Pantallas::abrirTipo(const QString &tipo) { return _abrir(u"PantallaTipo"_s, {{u"tipo"_s, tipo}}); }

QCoro::QmlTask Pantallas::abrirLista(const QString &titulo, const QVariant &canciones, const QVariant &color)
{
    return _abrir(u"PantallaLista"_s, {{u"titulo"_s, titulo}, {u"canciones"_s, canciones}, {u"color"_s, color}});
}

QCoro::QmlTask Pantallas::abrirPerfil(const QString &usuario)
{
    return _abrir(u"PantallaPerfil"_s, {{u"usuario"_s, usuario}});
}
QCoro::QmlTask Pantallas::abrirFavoritas() { return _abrir(u"PantallaFavoritas"_s); }
QCoro::QmlTask Pantallas::abrirHistorial() { return _abrir(u"PantallaHistorial"_s); }
QCoro::QmlTask Pantallas::abrirDescargas() { return _abrir(u"PantallaDescargas"_s); }

QCoro::QmlTask Pantallas::abrirEnlace(const QString &enlace)
{
    const Enlaces::Destino d = Enlaces::reconocer(enlace, Enlaces::origen());
    switch (d.tipo) {
    case Enlaces::Destino::Tipo::Cancion:
        return abrirCancion(d.id);
    case Enlaces::Destino::Tipo::Playlist:
        return abrirPlaylist(d.id);
    case Enlaces::Destino::Tipo::Album:
        return abrirAlbum(d.id);
    case Enlaces::Destino::Tipo::Usuario:
        return abrirPerfil(d.usuario);
    case Enlaces::Destino::Tipo::Ninguno:
        break;
    }
    Enlaces::i().abrirFuera(enlace);
    return nada();
}
