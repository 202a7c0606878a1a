// The floor of the window benchmarks: a bare Qt Quick window showing one
// rectangle, started and sized like the program (first run: 1280 x 820),
// reporting its first frame the same way (BRISALUMEN_PRIMER_CUADRO).
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickView>

#include <atomic>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickView ventana;
    ventana.setResizeMode(QQuickView::SizeRootObjectToView);
    ventana.setColor(QColor(0x07, 0x08, 0x0D));
    ventana.resize(1280, 820);
    // "reloj": a text that changes once a second, as a playing song's clock.
    const bool reloj = argc > 1 && qstrcmp(argv[1], "reloj") == 0;
    ventana.setSource(QUrl(reloj ? u"qrc:/VentanaVacia/VentanaReloj.qml"_s : u"qrc:/VentanaVacia/VentanaVacia.qml"_s));

    const QByteArray modo = qgetenv("BRISALUMEN_PRIMER_CUADRO");
    if (!modo.isEmpty()) {
        auto hecho = std::make_shared<std::atomic_bool>(false);
        QObject::connect(&ventana, &QQuickWindow::frameSwapped, &ventana, [hecho, salir = modo == "salir"] {
            if (hecho->exchange(true))
                return;
            std::printf("primer-cuadro %lld\n", QDeadlineTimer::current().deadlineNSecs() / 1000);
            std::fflush(stdout);
            if (salir)
                QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }, Qt::DirectConnection);
    }
    ventana.show();
    return app.exec();
}
