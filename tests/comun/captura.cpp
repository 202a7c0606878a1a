/*
 * Takes pictures of a test window and measures them. capturaQuieta polls enReposo first and only
 * then compares successive grabs, so a page that is still loading doesn't count as steady.
 * distancia is the measure behind contarCercanos, while contarVivos looks at the spread of
 * channels within one pixel. Both counts are of sampled pixels, so they shrink as the step grows
 * and can be compared only at the same step and picture size.
 */
#include "captura.h"

#include "raiz_prueba.h"
#include "ui/dibujo/foto_redondeada.h"
#include "ui/vistas/avisos.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>
#include <QTest>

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

bool enReposo(QQuickItem *raiz)
{
    // Asking for rest can change the screen: a notice is told to hide and the answer is still no,
    // so the caller has to ask again.
    if (Avisos::i().visible()) {
        Avisos::i().ocultar();
        return false;
    }
    for (QQuickItem *i : RaizPrueba::descendientes(raiz)) {
        // A cover's picture is hidden while it loads: its frame shows.
        auto *f = qobject_cast<FotoRedondeada *>(i);
        // Goes before the visibility check below, which would skip a picture hidden by its own
        // loading. The parent's visibility decides whether the wait matters.
        if (f && f->parentItem() && f->parentItem()->isVisible() && f->estado() == FotoRedondeada::Cargando)
            return false;
        if (!i->isVisible())
            continue;
        if (i->objectName() == QStringLiteral("progresoCargando"))
            return false;
        // A plain Image still decoding (the start screen's logo).
        if (i->inherits("QQuickImageBase") && i->property("status").toInt() == 2)
            return false;
        if (i->property("busy").toBool() && i->inherits("QQuickStackView"))
            return false;
        // Only a value strictly between the ends is a fade under way; fully hidden and fully shown
        // both count as rest.
        if (f && f->opacity() > 0 && f->opacity() < 1)
            return false;
    }
    return true;
}

QImage capturaQuieta(QQuickWindow *ventana, QQuickItem *raiz, int iguales, int pausaMs)
{
    QImage ahora;
    int seguidas = 0;
    const auto quieta = [&] {
        if (!enReposo(raiz)) {
            seguidas = 0;
            return false;
        }
        QImage nueva = ventana->grabWindow();
        // With `iguales` 2, three equal grabs count 0, 1, 2 and end the wait; a differing grab
        // starts again from 0. The first grab has nothing to match.
        seguidas = !ahora.isNull() && nueva == ahora ? seguidas + 1 : 0;
        ahora = std::move(nueva);
        if (seguidas < iguales && pausaMs > 0)
            QTest::qWait(pausaMs);
        return seguidas >= iguales;
    };
    if (!QTest::qWaitFor(quieta, 60000))
        qWarning("the window never came to rest");
    return ahora;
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
            // A grey has spread 0; (200, 100, 90) has 110 and passes a threshold of 80.
            if (alto - bajo >= umbral)
                ++n;
        }
    }
    return n;
}

} // namespace pruebas
