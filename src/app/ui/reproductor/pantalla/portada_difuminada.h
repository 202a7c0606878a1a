#pragma once

#include <QColor>
#include <QCoroTask>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A cover stretched over the item and blurred with a Gaussian of `sigma`
// item pixels in both directions, transparent beyond its edges (it draws
// past its own bounds by the blur's reach). The blur is made once per
// cover and page size, on a worker, from the cover decoded small, and kept
// for the run; every frame then draws one plain picture, which any scene
// graph does cheaply. A cover that cannot be loaded gives the blurred
// placeholder of the cover views: the tint's diagonal gradient.
class PortadaDifuminada : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString direccion READ direccion WRITE setDireccion NOTIFY direccionChanged)
    Q_PROPERTY(QString archivo READ archivo WRITE setArchivo NOTIFY archivoChanged)
    Q_PROPERTY(QColor tinte READ tinte WRITE setTinte NOTIFY tinteChanged)
    Q_PROPERTY(double sigma READ sigma WRITE setSigma NOTIFY sigmaChanged)
    Q_PROPERTY(bool lista READ lista NOTIFY listaChanged)

public:
    // The side the cover is blurred at: a blur this strong keeps nothing finer.
    static constexpr int kLado = 96;
    // The most a cover may weigh.
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

    explicit PortadaDifuminada(QQuickItem *padre = nullptr);
    ~PortadaDifuminada() override;

    [[nodiscard]] const QString &direccion() const { return _direccion; }
    void setDireccion(const QString &d);
    [[nodiscard]] const QString &archivo() const { return _archivo; }
    void setArchivo(const QString &a);
    [[nodiscard]] QColor tinte() const { return _tinte; }
    void setTinte(const QColor &c);
    [[nodiscard]] double sigma() const { return _sigma; }
    void setSigma(double s);
    [[nodiscard]] bool lista() const { return !_imagen.isNull(); }

    // The square picture (centre cut, `lado` pixels) of encoded bytes; null
    // when they are not a picture.
    [[nodiscard]] static QImage cuadradaReducida(const QByteArray &datos, int lado);
    // The placeholder: the tint at 55 % to #212533, corner to corner.
    [[nodiscard]] static QImage relleno(const QColor &tinte, int lado);
    // A Gaussian blur of a picture with transparency around it: the result
    // grows by ceil(3 sigma) on each side, premultiplied.
    [[nodiscard]] static QImage difuminar(const QImage &imagen, double sigmaX, double sigmaY);

    // How many blurs the run has made, for tests.
    [[nodiscard]] static int blursHechos();
    static void olvidarTodo();

Q_SIGNALS:
    void direccionChanged();
    void archivoChanged();
    void tinteChanged();
    void sigmaChanged();
    void listaChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *nodo, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &nueva, const QRectF &antigua) override;
    void componentComplete() override;

private:
    struct Pedido {
        QString fuente; // the file or the address
        bool esArchivo = false;
        QColor tinte;
        int ancho = 0; // the page size the blur is measured in, in steps
        int alto = 0;
        double sigma = 0;
        [[nodiscard]] QString clave() const;
    };

    void _programar();
    void _pedir();
    QCoro::Task<> _cargar(Pedido p, int turno);
    QCoro::Task<std::optional<QByteArray>> _bajar(QString direccion);
    void _poner(const QImage &imagen, const QSizeF &margen);

    QString _direccion;
    QString _archivo;
    QColor _tinte;
    double _sigma = 50;
    QImage _imagen;
    QSizeF _margen; // what the picture reaches past each side, as a share of the side
    bool _imagenNueva = false;
    QString _claveMostrada;
    int _turno = 0;
    QTimer _espera;
};
