#include "acciones_reproductor.h"

#include "api/api.h"
#include "puente/resultado_qml.h"
#include "ui/nav/app_nav.h"
#include "ui/nav/foco.h"

#include <QJSEngine>

using namespace Qt::StringLiterals;

AccionesReproductor &AccionesReproductor::i()
{
    static AccionesReproductor *unica = new AccionesReproductor;
    return *unica;
}

AccionesReproductor *AccionesReproductor::create(QQmlEngine *, QJSEngine *)
{
    AccionesReproductor *a = &i();
    QJSEngine::setObjectOwnership(a, QJSEngine::CppOwnership);
    return a;
}

QCoro::QmlTask AccionesReproductor::abrirReproductor()
{
    return abrir();
}

QCoro::Task<> AccionesReproductor::abrir()
{
    AppNav &nav = AppNav::i();
    if (nav.reproductorAbierto())
        co_return;
    const QUrl vista = AppNav::vista(u"PantallaReproductor"_s);
    QPointer<QQuickItem> raiz = nav.raiz();
    if (vista.isEmpty() || !raiz)
        co_return;
    // Set before the push, so a second request in the same turn (the
    // button and the key together) finds it open.
    nav.setReproductorAbierto(true);
    const Foco::Recuerdo foco = Foco::tomar(raiz->window());
    // The root stack's replace transitions are the rise from below.
    QPointer<QQuickItem> pagina =
        AppNav::apilar(raiz, QJSValue(vista.toString()), {}, u"ReplaceTransition"_s);
    if (!pagina) {
        nav.setReproductorAbierto(false);
        co_return;
    }
    _pagina = pagina;
    co_await AppNav::esperarSalida(raiz, pagina);
    // The keys go back to what had them in the shell.
    Foco::i().devolver(foco, pagina);
    // A player opened after this one closed keeps the flag.
    if (!_pagina || _pagina == pagina) {
        _pagina = nullptr;
        AppNav::i().setReproductorAbierto(false);
    }
}

QCoro::QmlTask AccionesReproductor::detalle(qint64 id)
{
    return bl::qml::resultado(Api::i().cancion(id));
}
