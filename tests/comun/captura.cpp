#include "captura.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>

namespace pruebas {

QImage capturar(QQuickWindow *ventana, const QString &nombre)
{
    QImage imagen = ventana->grabWindow();
    // The suites run from build/<preset>/tests/<module>/.
    QDir carpeta(QCoreApplication::applicationDirPath() + QStringLiteral("/../../capturas"));
    carpeta.mkpath(QStringLiteral("."));
    imagen.save(carpeta.filePath(nombre + QStringLiteral(".png")));
    return imagen;
}

int distancia(QColor a, QColor b)
{
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

int contarCercanos(const QImage &imagen, QColor color, int tolerancia, int paso)
{
    int n = 0;
    for (int y = 0; y < imagen.height(); y += paso) {
        for (int x = 0; x < imagen.width(); x += paso) {
            if (distancia(imagen.pixelColor(x, y), color) <= tolerancia)
                ++n;
        }
    }
    return n;
}

int contarVivos(const QImage &imagen, int umbral, int paso)
{
    int n = 0;
    for (int y = 0; y < imagen.height(); y += paso) {
        for (int x = 0; x < imagen.width(); x += paso) {
            const QColor c = imagen.pixelColor(x, y);
            const int alto = std::max({c.red(), c.green(), c.blue()});
            const int bajo = std::min({c.red(), c.green(), c.blue()});
            if (alto - bajo >= umbral)
                ++n;
        }
    }
    return n;
}

} // namespace pruebas
