#include "raiz_prueba.h"

#include "api/api.h"
#include "arranque/recursos.h"
#include "audio/handler/music_handler.h"
#include "comun.h"
#include "configuracion.h"
#include "downloads/downloads.h"
#include "esperar.h"
#include "prefs/preferencias.h"
#include "reproductor_falso.h"
#include "session/proteccion_token.h"
#include "session/session.h"
#include "ui/intro/preparacion_intro.h"

#include <QQmlEngine>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pruebas {

RaizPrueba::RaizPrueba(QSize tamano, const std::function<void(QQuickItem *)> &alCargar)
    : _vista(std::make_unique<QQuickView>())
{
    static const bool fuentes = bl::cargarFuentes();
    Q_UNUSED(fuentes);
    crearObjetosCompartidos();
    _vista->setColor(QColor(0xFF07080D));
    _vista->engine()->addImportPath(QStringLiteral("qrc:/"));
    _vista->setResizeMode(QQuickView::SizeRootObjectToView);
    _vista->resize(tamano);
    apartarPuntero();
    _vista->setSource(QUrl(QStringLiteral("qrc:/Brisalumen/BrisalumenMusic.qml")));
    if (alCargar && raiz())
        alCargar(raiz());
    _vista->show();
    _vista->requestActivate();
    // Key presses reach only the active window's focus item. The bound is
    // a ceiling for a loaded machine; an idle one takes a few milliseconds.
    _activa = QTest::qWaitForWindowActive(_vista.get(), 20000);
    if (!_activa)
        qWarning("window not active");
}

RaizPrueba::~RaizPrueba() = default;

QString RaizPrueba::prepararConCuentaDemo(const QUrl &origen)
{
    QStandardPaths::setTestModeEnabled(true);
    PreparacionIntro::setTiemposPorDefecto({std::chrono::milliseconds(0), std::chrono::milliseconds(12000)});
    Api::i().setOrigen(origen);
    esperar(Preferencias::i().cargar());
    crearObjetosCompartidos();
    esperar(Downloads::i().cargar());
    ProteccionToken::i().setLimite(std::chrono::milliseconds(300));
    esperar(Session::i().cargarLocal());
    esperar(Session::i().login(u"demo@brisalumen.test"_s, u"brisalumen"_s));
    if (!Session::i().user())
        return u"the demo account did not sign in"_s;
    return {};
}

void RaizPrueba::crearObjetosCompartidos()
{
    // A process that names no service of its own must not reach whatever
    // listens on the default origin (the package test starts a service
    // there, a developer may have one running): nothing listens on port 1.
    if (Api::i().origen() == QUrl(QString::fromUtf8(bl::config::origen)))
        Api::i().setOrigen(QUrl(u"http://127.0.0.1:1"_s));
    // What start-up creates before the root view, here on a player that
    // plays nothing, made once for the whole test process.
    static Downloads *descargas = new Downloads(qApp);
    static MusicHandler *handler =
        new MusicHandler(*descargas, std::make_unique<ReproductorFalso>(), Reloj::sistema(), {}, qApp);
    Q_UNUSED(handler);
}

QQuickItem *RaizPrueba::buscar(const QString &nombre) const
{
    return raiz() ? raiz()->findChild<QQuickItem *>(nombre) : nullptr;
}

QList<QQuickItem *> RaizPrueba::descendientes(QQuickItem *desde)
{
    QList<QQuickItem *> todos;
    QList<QQuickItem *> pendientes {desde};
    while (!pendientes.isEmpty()) {
        QQuickItem *i = pendientes.takeFirst();
        const auto hijos = i->childItems();
        for (QQuickItem *h : hijos) {
            todos.append(h);
            pendientes.append(h);
        }
    }
    return todos;
}

QQuickItem *RaizPrueba::esperarShell(int limiteMs)
{
    QQuickItem *intro = buscar(QStringLiteral("intro"));
    if (!intro)
        return nullptr;
    if (!QTest::qWaitFor([intro] { return intro->property("terminada").toBool(); }, limiteMs))
        return nullptr;
    return buscar(QStringLiteral("shell"));
}

void RaizPrueba::redimensionar(QSize tamano)
{
    _vista->resize(tamano);
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

} // namespace pruebas
