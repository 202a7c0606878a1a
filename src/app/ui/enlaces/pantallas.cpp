/*
 * Turns whatever a caller holds (number, text, map, JS object or gadget) into the input of a
 * screen and opens that screen by name. Most openers reduce their argument with idDe or textoDe,
 * which read record fields through campo, and then go through abrir, which resolves the name and
 * pushes the page. The summary takes its own path on the root stack, and links are first
 * recognised and then sent to the matching opener or to the browser.
 */
#include "pantallas.h"

#include "api/enlace_servicio.h"
#include "enlaces.h"
#include "ui/nav/app_nav.h"
#include "ui/ui_log.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// An already finished task, so callers in QML get something to wait on even when nothing opens.
QCoro::Task<QVariant> nada()
{
    co_return QVariant();
}

// The one summary on the root stack.
QCoro::Task<QVariant> resumenEnRaiz(QUrl direccion)
{
    // Shared by all calls and cleared by itself when the page is destroyed; until then further
    // requests return at once.
    static QPointer<QQuickItem> abierto;
    AppNav &nav = AppNav::i();
    QPointer<QQuickItem> raiz = nav.raiz();
    if (abierto || !raiz)
        co_return QVariant();
    QPointer<QQuickItem> pagina = nav.abrirEnRaiz(QJSValue(direccion.toString()), {});
    if (!pagina)
        co_return QVariant();
    // Stored before the wait, so a request arriving while the page is open finds it.
    abierto = pagina;
    const QVariant r = co_await AppNav::esperarSalida(raiz, pagina);
    co_return r;
}

} // namespace

QCoro::QmlTask Pantallas::abrirResumen()
{
    const QUrl direccion = AppNav::vista(u"PantallaResumen"_s);
    if (direccion.isEmpty()) {
        qCWarning(lcUi).noquote() << "screen not in this build: PantallaResumen";
        return nada();
    }
    return resumenEnRaiz(direccion);
}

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

QCoro::QmlTask Pantallas::abrir(const QString &nombre, const QVariantMap &propiedades)
{
    const QUrl direccion = AppNav::vista(nombre);
    if (direccion.isEmpty()) {
        qCWarning(lcUi).noquote() << "screen not in this build:" << nombre;
        return nada();
    }
    return AppNav::i().abrirPagina(QJSValue(direccion.toString()), propiedades);
}

QVariant Pantallas::campo(const QVariant &registro, const QString &nombre)
{
    // A missing key gives an invalid variant, the same answer as the other two kinds of record.
    if (registro.metaType().id() == QMetaType::QVariantMap)
        return registro.toMap().value(nombre);
    if (registro.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue js = registro.value<QJSValue>();
        // Asking hasProperty first keeps an absent field invalid instead of turning JavaScript's
        // undefined into a value.
        return js.isObject() && js.hasProperty(nombre) ? js.property(nombre).toVariant() : QVariant();
    }
    const QMetaObject *mo = registro.metaType().metaObject();
    // A QObject pointer type has a meta-object too, but its data is a pointer, not the object
    // readOnGadget expects; the gadget flag keeps such types out.
    if (!mo || !(registro.metaType().flags() & QMetaType::IsGadget))
        return {};
    const int i = mo->indexOfProperty(nombre.toUtf8().constData());
    return i < 0 ? QVariant() : mo->property(i).readOnGadget(registro.constData());
}

qint64 Pantallas::idDe(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // JavaScript numbers may arrive as doubles: 42.0 gives 42, while 42.5, NaN and infinity
        // give 0. The limit stays below 2^53, beyond which doubles skip whole numbers.
        return d == std::floor(d) && d >= 1 && d < 9e15 ? qint64(d) : 0;
    }
    case QMetaType::QString: {
        bool ok = false;
        // " 42 " gives 42; "12a", "-3" and an empty text give 0.
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok && n > 0 ? n : 0;
    }
    default:
        break;
    }
    const QVariant id = campo(v, u"id"_s);
    // The record's id goes through the same rules, so {id: "7"} gives 7. An id of the record's own
    // type is not followed, which stops a map nested in a map.
    return id.isValid() && id.metaType() != v.metaType() ? idDe(id) : 0;
}

QString Pantallas::textoDe(const QVariant &v, const QStringList &campos)
{
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return v.toString().trimmed();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return v.toString();
    default:
        break;
    }
    for (const QString &c : campos) {
        const QVariant valor = campo(v, c);
        // Fields holding numbers or blank text are passed over: with name " " and artist "Trio"
        // the result is "Trio". The order of the list is therefore the order of preference.
        if (valor.metaType().id() == QMetaType::QString && !valor.toString().trimmed().isEmpty())
            return valor.toString().trimmed();
    }
    return {};
}

QCoro::QmlTask Pantallas::abrirCancion(const QVariant &cancion)
{
    return abrir(u"PantallaCancion"_s, {{u"idCancion"_s, idDe(cancion)}});
}
QCoro::QmlTask Pantallas::abrirPlaylist(const QVariant &playlist)
{
    return abrir(u"PantallaPlaylist"_s, {{u"idPlaylist"_s, idDe(playlist)}});
}
QCoro::QmlTask Pantallas::abrirAlbum(const QVariant &album)
{
    return abrir(u"PantallaAlbum"_s, {{u"idAlbum"_s, idDe(album)}});
}
QCoro::QmlTask Pantallas::abrirArtista(const QVariant &artista)
{
    return abrir(u"PantallaArtista"_s, {{u"nombre"_s, textoDe(artista, {u"name"_s, u"artist"_s})}});
}
// The work screen finds what it lacks (the name from an id, the id from a
// name) itself.
QCoro::QmlTask Pantallas::abrirObra(const QVariant &obra)
{
    // A JS value is unwrapped to a plain variant; numbers, texts and catalogue values go on as
    // they came.
    QVariant dada = obra;
    if (obra.metaType() == QMetaType::fromType<QJSValue>())
        dada = obra.value<QJSValue>().toVariant();
    return abrir(u"PantallaObra"_s, {{u"obra"_s, dada}});
}
QCoro::QmlTask Pantallas::abrirTipo(const QVariant &tipo)
{
    return abrir(u"PantallaTipo"_s, {{u"tipo"_s, textoDe(tipo, {u"type"_s, u"tipo"_s})}});
}

QCoro::QmlTask Pantallas::abrirLista(const QString &titulo, const QVariant &canciones, const QVariant &color)
{
    return abrir(
        u"PantallaLista"_s, {{u"titulo"_s, titulo}, {u"canciones"_s, canciones}, {u"color"_s, color}});
}

QCoro::QmlTask Pantallas::abrirPerfil(const QVariant &usuario)
{
    return abrir(u"PantallaPerfil"_s, {{u"usuario"_s, textoDe(usuario, {u"username"_s, u"name"_s})}});
}
QCoro::QmlTask Pantallas::abrirFavoritas()
{
    return abrir(u"PantallaFavoritas"_s);
}
QCoro::QmlTask Pantallas::abrirHistorial()
{
    return abrir(u"PantallaHistorial"_s);
}
QCoro::QmlTask Pantallas::abrirDescargas()
{
    return abrir(u"PantallaDescargas"_s);
}
QCoro::QmlTask Pantallas::abrirNotificaciones()
{
    return abrir(u"PantallaNotificaciones"_s);
}
QCoro::QmlTask Pantallas::abrirExplorarPlaylists()
{
    return abrir(u"PantallaExplorarPlaylists"_s);
}

QCoro::QmlTask Pantallas::abrirEnlace(const QString &enlace)
{
    const EnlaceServicio d = EnlaceServicio::reconocer(enlace, EnlaceServicio::origen());
    switch (d.tipo) {
    case EnlaceServicio::Tipo::Cancion:
        // The id passes through idDe like one from any other caller.
        return abrirCancion(d.id);
    case EnlaceServicio::Tipo::Playlist:
        return abrirPlaylist(d.id);
    case EnlaceServicio::Tipo::Album:
        return abrirAlbum(d.id);
    case EnlaceServicio::Tipo::Usuario:
        return abrirPerfil(d.usuario);
    case EnlaceServicio::Tipo::Ninguno:
        break;
    }
    // The result is not used: the task settles at once, whether or not the browser took the link.
    Enlaces::i().abrirFuera(enlace);
    return nada();
}
