/*
 * Loads the notifications and decides what each link opens. cargar wraps the private coroutine for
 * QML: it awaits the list, starts the marking as read on the side when something is unread, and
 * answers with a success or failure value. destino sorts a link by its recognised type first and
 * falls back to the browser only for links of an accepted form.
 */
#include "logica_notificaciones.h"

#include "api/api.h"
#include "api/enlace_servicio.h"
#include "puente/resultado_qml.h"
#include "ui/ui_log.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

// Started without being awaited, so an ApiError has to be handled here: no caller is left to
// receive it.
QCoro::Task<> marcarLeidas()
{
    try {
        co_await Api::i().marcarNotificacionesLeidas();
    } catch (const ApiError &e) {
        // The next visit marks them again.
        qCDebug(lcUi).noquote() << "notifications:" << e.mensaje;
    }
}

} // namespace

LogicaNotificaciones &LogicaNotificaciones::i()
{
    static LogicaNotificaciones instancia;
    return instancia;
}

LogicaNotificaciones *LogicaNotificaciones::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function-local static. Without C++ ownership the QML engine could delete
    // an object that was never allocated with new.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QString LogicaNotificaciones::destino(const QString &enlace, const QString &origen)
{
    if (enlace.trimmed().isEmpty())
        return {};
    using Tipo = EnlaceServicio::Tipo;
    // The cases that name a screen return at once; only Ninguno goes on to the browser check
    // below.
    switch (EnlaceServicio::reconocer(enlace, origen).tipo) {
    case Tipo::Cancion:
        return u"cancion"_s;
    case Tipo::Playlist:
        return u"playlist"_s;
    case Tipo::Album:
        return u"album"_s;
    case Tipo::Usuario:
        return u"usuario"_s;
    case Tipo::Ninguno:
        break;
    }
    // Anything else is a path of the origin or a web address of its own;
    // a text of neither form would be glued onto the origin's host.
    const bool forma =
        enlace.startsWith(u'/') || enlace.startsWith(u"http://"_s) || enlace.startsWith(u"https://"_s);
    // The form is tested first, so a text such as "hola" gives "" without an address being built
    // from it. A link of the right form must still pass the browser check on its complete address.
    return forma && EnlaceServicio::abribleEnNavegador(EnlaceServicio::direccionNavegador(enlace, origen))
        ? u"navegador"_s
        : QString();
}

QString LogicaNotificaciones::destinoDe(const QString &enlace)
{
    return destino(enlace, EnlaceServicio::origen());
}

QCoro::QmlTask LogicaNotificaciones::cargar()
{
    return _cargar();
}

QCoro::Task<QVariant> LogicaNotificaciones::_cargar()
{
    using bl::qml::exito;
    using bl::qml::fallo;
    try {
        const Notificaciones n = co_await Api::i().notificaciones();
        // Runs after the list has arrived, so the marking cannot change the flags or the count
        // about to be returned.
        if (n.sinLeer > 0)
            marcarLeidas();
        co_return exito(QVariantMap {{u"items"_s, comoVariantes(n.items)}, {u"sinLeer"_s, n.sinLeer}});
    } catch (const ApiError &e) {
        co_return fallo(e);
    } catch (const ErrorDecodificacion &e) {
        // A reply that cannot be decoded also becomes a failure value, so QML handles both kinds
        // in the same way.
        co_return fallo(e.mensaje());
    }
}
