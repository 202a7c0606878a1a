#include "main.h"

#include "recursos.h"
#include "registro.h"
#include "registro_log.h"
#include "ventana/gestor_ventana.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickView>

#include <clocale>

using namespace Qt::StringLiterals;

namespace brisalumen {

QCoro::Task<> main(QQuickView &ventana, QStringList argumentos)
{
    Q_UNUSED(argumentos);
    QPointer<QQuickView> v = &ventana;

    // The platform sides of the services, before anything uses them.
    bl::registrarServicios();
    bl::cargarFuentes();

    // Audio back-end: libmpv parses numbers with the C locale only.
    std::setlocale(LC_NUMERIC, "C");

    // Window manager, then the window options, then the show step, which
    // runs on while the rest of the sequence goes on.
    GestorVentana &gestor = GestorVentana::i();
    gestor.iniciar(&ventana);
    GestorVentana::Opciones opciones;
    opciones.titulo = u"Brisalumen Music"_s;
    gestor.prepararVentana(opciones);
    const bool maximizar = true; // first run: "abrir_maximizada" defaults to true
    auto mostrar = gestor.mostrar(maximizar);

    // The user interface: the root view fills the window.
    QQmlEngine *motor = ventana.engine();
    motor->addImportPath(u"qrc:/"_s);
    ventana.setResizeMode(QQuickView::SizeRootObjectToView);
    ventana.setSource(QUrl(u"qrc:/Brisalumen/BrisalumenMusic.qml"_s));
    if (ventana.status() == QQuickView::Error) {
        for (const QQmlError &e : ventana.errors())
            qCCritical(lcArranque).noquote() << e.toString();
    }

    co_await std::move(mostrar);
    Q_UNUSED(v);
}

} // namespace brisalumen
