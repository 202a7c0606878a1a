#pragma once

#include <QImage>
#include <QQuickItem>
#include <QRectF>
#include <QString>

#include <functional>

class QSGTexture;

// The base of the items that show one picture made in C++: the subclass
// says what to draw (`dibujar`, on the GUI thread before the frame) and the
// item shows it as one textured quad, on every scene graph. A picture is
// drawn again only when something it depends on changes (its inputs, the
// item's size, the screen's pixel ratio), never per frame; equal pictures
// are shared through `compartida` (one copy for every item that shows it).
class ImagenDibujada : public QQuickItem {
    Q_OBJECT

public:
    explicit ImagenDibujada(QQuickItem *padre = nullptr);
    ~ImagenDibujada() override;

    // Pictures made this run, for tests (how often the items drew).
    [[nodiscard]] static int dibujosHechos();
    // Empties the shared pictures.
    static void olvidarCompartidas();
    // The picture shown now (null while none).
    [[nodiscard]] const QImage &imagenActual() const { return _dibujo.imagen; }

protected:
    struct Dibujo {
        QImage imagen;
        // Where the picture goes, in item pixels (it may reach past the item).
        QRectF rect;
    };
    // Makes the picture for the item's current size at `escala` device
    // pixels per item pixel.
    virtual Dibujo dibujar(double escala) = 0;
    // The picture's inputs changed: draw again before the next frame.
    void redibujar();
    // Shows this picture (a subclass that loads its picture itself).
    void mostrar(Dibujo dibujo);
    [[nodiscard]] double escala() const;
    [[nodiscard]] const Dibujo &dibujoActual() const { return _dibujo; }
    // A picture shared by key: made by `hacer` unless some item made it already.
    static QImage compartida(const QString &clave, const std::function<QImage()> &hacer);

    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *nodo, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &nueva, const QRectF &antigua) override;
    void itemChange(ItemChange cambio, const ItemChangeData &dato) override;
    void componentComplete() override;
    void releaseResources() override;

private:
    Dibujo _dibujo;
    bool _nueva = false;
    bool _pendiente = false;
};
