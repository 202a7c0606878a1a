// The floor of the window benchmarks: a bare Qt Quick window showing one
// rectangle, started and sized like the program (first run: 1280 x 820),
// reporting its first frame the same way (BRISALUMEN_PRIMER_CUADRO).
#include "arranque/aviso_primer_cuadro.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickView>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A small soft picture, as large as the player's blurred background.
class ProveedorFondo : public QQuickImageProvider {
public:
    ProveedorFondo() : QQuickImageProvider(QQuickImageProvider::Image) { }
    QImage requestImage(const QString &, QSize *tamano, const QSize &) override
    {
        QImage r(120, 132, QImage::Format_ARGB32_Premultiplied);
        r.fill(Qt::transparent);
        QPainter p(&r);
        QLinearGradient g(0, 0, 120, 132);
        g.setColorAt(0, QColor(0x4D, 0x7C, 0xFF, 200));
        g.setColorAt(1, QColor(0xB4, 0x4D, 0xFF));
        p.fillRect(r.rect().adjusted(10, 10, -10, -10), g);
        *tamano = r.size();
        return r;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickView ventana;
    ventana.setResizeMode(QQuickView::SizeRootObjectToView);
    ventana.setColor(QColor(0x07, 0x08, 0x0D));
    ventana.resize(1280, 820);
    if (qEnvironmentVariableIsSet("BANCO_TAMANO")) {
        const QStringList t = qEnvironmentVariable("BANCO_TAMANO").split(u'x');
        if (t.size() == 2)
            ventana.resize(t.at(0).toInt(), t.at(1).toInt());
    }
    // "reloj": a text that changes once a second, as a playing song's clock;
    // "giro": one full-window picture moving, as the player's background;
    // "barra": one progress bar filling, as the summary's segments.
    const QByteArray modoVentana = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    ventana.engine()->addImageProvider(u"fondo"_s, new ProveedorFondo);
    ventana.setSource(QUrl(modoVentana == "reloj" ? u"qrc:/VentanaVacia/VentanaReloj.qml"_s
            : modoVentana == "giro"               ? u"qrc:/VentanaVacia/VentanaGiro.qml"_s
            : modoVentana == "barra"              ? u"qrc:/VentanaVacia/VentanaBarra.qml"_s
                                                  : u"qrc:/VentanaVacia/VentanaVacia.qml"_s));
    // The frames it has drawn, once a second, for the benchmark beside it.
    if (modoVentana == "giro" || modoVentana == "barra") {
        auto cuadros = std::make_shared<std::atomic<long>>(0);
        QObject::connect(
            &ventana, &QQuickWindow::frameSwapped, &ventana, [cuadros] { ++*cuadros; }, Qt::DirectConnection);
        auto *reloj = new QTimer(&ventana);
        QObject::connect(reloj, &QTimer::timeout, &ventana, [cuadros] {
            std::printf("cuadros %ld\n", cuadros->load());
            std::fflush(stdout);
        });
        reloj->start(1000);
    }

    brisalumen::avisarPrimerCuadro(ventana);
    ventana.show();
    return app.exec();
}
