#pragma once

#include "imagen_dibujada.h"

#include <QCoroTask>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVector4D>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A picture (an address, a local file or a resource) cropped at its centre
// to fill the item and clipped to rounded corners. It is decoded straight
// at the item's pixel size on a worker, rounded once and shared by every
// item that shows the same picture at the same size; a frame draws it as
// one plain picture. Web pictures come through the QML engine's network
// (the service's "Referer", the disk cache), bounded in bytes.
//
// With four pictures in `mosaico` it shows them instead as a 2 × 2 grid
// made into that one picture: a playlist's mosaic costs the frames one
// picture, not four.
class QQmlEngine;

class FotoRedondeada : public ImagenDibujada {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl fuente READ fuente WRITE setFuente NOTIFY fuenteChanged)
    // Top-left, top-right, bottom-left, bottom-right; past the fourth are
    // left out, and fewer than four show `fuente` instead.
    Q_PROPERTY(QStringList mosaico READ mosaico WRITE setMosaico NOTIFY mosaicoChanged)
    // Top-left, top-right, bottom-right, bottom-left.
    Q_PROPERTY(QVector4D radios READ radios WRITE setRadios NOTIFY radiosChanged)
    Q_PROPERTY(Estado estado READ estado NOTIFY estadoChanged)

public:
    enum Estado { Vacia, Cargando, Lista, Fallida };
    Q_ENUM(Estado)

    explicit FotoRedondeada(QQuickItem *padre = nullptr);
    ~FotoRedondeada() override;

    [[nodiscard]] const QUrl &fuente() const { return _fuente; }
    void setFuente(const QUrl &f);
    [[nodiscard]] const QStringList &mosaico() const { return _mosaico; }
    void setMosaico(const QStringList &m);
    [[nodiscard]] QVector4D radios() const { return _radios; }
    void setRadios(const QVector4D &r);
    [[nodiscard]] Estado estado() const { return _estado; }

    // Pictures read this run (downloads or files decoded), for tests.
    [[nodiscard]] static int lecturasHechas();
    // Empties the rounded pictures kept for the run: the next items to ask
    // decode theirs anew.
    static void olvidarTodo();

    // The loading behind the item, for other views that draw pictures:
    // hands `entrega` the picture rounded at `tamano` device pixels (null
    // when it could not be read) unless `contexto` is gone by then. One
    // load per picture and size, however many ask.
    using Entrega = std::function<void(const QImage &)>;
    static void pedir(QQmlEngine *motor, const QUrl &fuente, QSize tamano, const QVector4D &radios,
        QObject *contexto, Entrega entrega);
    // The picture if it was made already.
    [[nodiscard]] static std::optional<QImage> hecha(
        const QUrl &fuente, QSize tamano, const QVector4D &radios);

Q_SIGNALS:
    void fuenteChanged();
    void mosaicoChanged();
    void radiosChanged();
    void estadoChanged();

protected:
    Dibujo dibujar(double escala) override;
    void geometryChange(const QRectF &nueva, const QRectF &antigua) override;

private:
    struct Pedido {
        QUrl fuente;
        // The four pictures of a mosaic, or none.
        QList<QUrl> partes;
        QSize tamano;
        QVector4D radios;
        [[nodiscard]] QString origen() const;
        [[nodiscard]] QString clave() const;
    };
    // What one source gives: its bytes (a download) or the file to read them from.
    struct Bytes {
        std::optional<QByteArray> datos;
        QString archivo;
    };

    [[nodiscard]] bool _vacia() const;
    [[nodiscard]] Pedido _pedido(double escala) const;

    void _ponerEstado(Estado e);
    [[nodiscard]] QRectF _estirado() const;
    void _recibir(const QString &clave, const QImage &imagen, double escala);
    static QCoro::Task<> _cargar(Pedido pedido, QPointer<QQmlEngine> motor);
    static void _pedir(QQmlEngine *motor, Pedido pedido, QObject *contexto, Entrega entrega);
    static void _entregar(const QString &clave, const QImage &imagen);
    static QCoro::Task<Bytes> _traer(QUrl fuente, QPointer<QQmlEngine> motor);
    static QCoro::Task<std::optional<QByteArray>> _bajar(QUrl url, QPointer<QQmlEngine> motor);

    QUrl _fuente;
    QStringList _mosaico;
    QVector4D _radios;
    Estado _estado = Vacia;
    QString _claveMostrada;
    QString _claveEsperada;
    QTimer _espera;
};
