/*
 * Gives QML one shared object for the service's links. EnlaceServicio does the parsing and the
 * checking; the methods here turn its answers into maps, browser calls and clipboard text, and
 * keep no state between calls.
 */
#include "enlaces.h"

#include "api/enlace_servicio.h"
#include "ui/ui_log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

Enlaces &Enlaces::i()
{
    static Enlaces instancia;
    return instancia;
}

Enlaces *Enlaces::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise own what create() returns and delete it at shutdown, but this
    // object is a static.
    QJSEngine::setObjectOwnership(&i(), QJSEngine::CppOwnership);
    return &i();
}

QVariantMap Enlaces::destino(const QString &enlace) const
{
    const EnlaceServicio d = EnlaceServicio::reconocer(enlace, EnlaceServicio::origen());
    QString tipo;
    switch (d.tipo) {
    case EnlaceServicio::Tipo::Cancion:
        tipo = u"cancion"_s;
        break;
    case EnlaceServicio::Tipo::Playlist:
        tipo = u"playlist"_s;
        break;
    case EnlaceServicio::Tipo::Album:
        tipo = u"album"_s;
        break;
    case EnlaceServicio::Tipo::Usuario:
        tipo = u"usuario"_s;
        break;
    // An unrecognised link leaves tipo empty; the map still carries all three keys.
    case EnlaceServicio::Tipo::Ninguno:
        break;
    }
    return {{u"tipo"_s, tipo}, {u"id"_s, d.id}, {u"usuario"_s, d.usuario}};
}

bool Enlaces::abrirFuera(const QString &enlace) const
{
    const QUrl url = EnlaceServicio::direccionNavegador(enlace, EnlaceServicio::origen());
    // Checked before openUrl, which hands an address to whatever program the system has registered
    // for its scheme.
    if (!EnlaceServicio::abribleEnNavegador(url)) {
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
    // Returned even when there is no clipboard to write to.
    return completo;
}

QString Enlaces::enlaceCompleto(const QString &ruta) const
{
    return EnlaceServicio::origen() + ruta;
}
