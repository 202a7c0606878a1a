/*
 * Keeps one picture per item and carries it from a change of inputs to the scene graph. A request
 * marks the item and asks for a polish; the polish calls the subclass's drawing, and the result is
 * stored with its rectangle until the paint node takes it. Two flags link these steps: one says a
 * drawing is due, the other that the stored picture still needs a texture. A separate cache shares
 * pictures by key between items.
 */
#include "imagen_dibujada.h"

#include "pintura.h"

#include <QCache>
#include <QQuickWindow>
#include <QSGImageNode>

#include <atomic>

namespace {

// Pictures by their inputs: a strip of covers shares one placeholder, a
// page of cards one shadow.
QCache<QString, QImage> &compartidas()
{
    // The limit is in bytes, since each entry is inserted with its image's byte size as cost; the
    // least recently used go first.
    static QCache<QString, QImage> c(24 * 1024 * 1024);
    return c;
}

std::atomic<int> hechos {0};

} // namespace

ImagenDibujada::ImagenDibujada(QQuickItem *padre) : QQuickItem(padre)
{
    setFlag(ItemHasContents, true);
}

ImagenDibujada::~ImagenDibujada() = default;

int ImagenDibujada::dibujosHechos()
{
    return hechos;
}

void ImagenDibujada::olvidarCompartidas()
{
    compartidas().clear();
}

QImage ImagenDibujada::compartida(const QString &clave, const std::function<QImage()> &hacer)
{
    if (const QImage *hecha = compartidas().object(clave))
        return *hecha;
    QImage nueva = hacer();
    ++hechos;
    // A null result is returned but not kept, so the next request calls the maker again. The cache
    // owns its copy and may drop it at once if it exceeds the limit, hence the return of the local
    // image.
    if (!nueva.isNull())
        compartidas().insert(clave, new QImage(nueva), qMax<qsizetype>(1, nueva.sizeInBytes()));
    return nueva;
}

double ImagenDibujada::escala() const
{
    const QQuickWindow *v = window();
    const double e = v ? v->effectiveDevicePixelRatio() : 1.0;
    return e > 0 ? e : 1.0;
}

void ImagenDibujada::redibujar()
{
    _pendiente = true;
    // Before completion only the mark is left; componentComplete asks again.
    if (isComponentComplete())
        polish();
}

void ImagenDibujada::mostrar(Dibujo dibujo)
{
    const bool misma = dibujo.imagen.cacheKey() == _dibujo.imagen.cacheKey();
    if (misma && dibujo.rect == _dibujo.rect)
        return;
    // The flag accumulates: a later change of rectangle alone must not cancel an upload that is
    // still due.
    _nueva = _nueva || !misma;
    _dibujo = std::move(dibujo);
    update();
}

void ImagenDibujada::componentComplete()
{
    QQuickItem::componentComplete();
    redibujar();
}

void ImagenDibujada::updatePolish()
{
    if (!_pendiente)
        return;
    _pendiente = false;
    if (width() <= 0 || height() <= 0) {
        mostrar({});
        return;
    }
    mostrar(dibujar(escala()));
}

void ImagenDibujada::geometryChange(const QRectF &nueva, const QRectF &antigua)
{
    QQuickItem::geometryChange(nueva, antigua);
    if (nueva.size() != antigua.size())
        redibujar();
}

void ImagenDibujada::itemChange(ItemChange cambio, const ItemChangeData &dato)
{
    QQuickItem::itemChange(cambio, dato);
    if (cambio == ItemDevicePixelRatioHasChanged || (cambio == ItemSceneChange && dato.window))
        redibujar();
}

void ImagenDibujada::releaseResources()
{
    // The node (with its texture) goes with the scene graph; a new one is
    // made from the picture we still hold.
    _nueva = true;
}

QSGNode *ImagenDibujada::updatePaintNode(QSGNode *viejo, UpdatePaintNodeData *)
{
    auto *nodo = static_cast<QSGImageNode *>(viejo);
    if (_dibujo.imagen.isNull() || !window()) {
        delete nodo;
        return nullptr;
    }
    if (!nodo) {
        nodo = window()->createImageNode();
        // Owning the texture makes the node free the old one when a new picture replaces it.
        nodo->setOwnsTexture(true);
        nodo->setFiltering(QSGTexture::Linear);
        _nueva = true;
    }
    if (_nueva) {
        nodo->setTexture(window()->createTextureFromImage(_dibujo.imagen));
        _nueva = false;
    }
    nodo->setRect(_dibujo.rect);
    return nodo;
}
