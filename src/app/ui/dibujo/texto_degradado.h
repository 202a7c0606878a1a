#pragma once

#include "imagen_dibujada.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One line of text painted in a gradient from its top-left corner to its
// bottom-right one (with an optional middle stop): the brand's "MUSIC".
// Its implicit size is the text's box, as a Text item's would be. The
// picture is made again only when the text, the font or the colours change.
class TextoDegradado : public ImagenDibujada {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
    Q_PROPERTY(QColor colorInicio READ colorInicio WRITE setColorInicio NOTIFY changed)
    Q_PROPERTY(QColor colorMedio READ colorMedio WRITE setColorMedio NOTIFY changed)
    Q_PROPERTY(QColor colorFin READ colorFin WRITE setColorFin NOTIFY changed)
    Q_PROPERTY(double posicionMedio READ posicionMedio WRITE setPosicionMedio NOTIFY changed)

public:
    explicit TextoDegradado(QQuickItem *padre = nullptr);

    [[nodiscard]] const QString &text() const { return _texto; }
    void setText(const QString &t);
    [[nodiscard]] QFont font() const { return _fuente; }
    void setFont(const QFont &f);
    [[nodiscard]] QColor colorInicio() const { return _inicio; }
    void setColorInicio(const QColor &c);
    [[nodiscard]] QColor colorMedio() const { return _medio; }
    void setColorMedio(const QColor &c);
    [[nodiscard]] QColor colorFin() const { return _fin; }
    void setColorFin(const QColor &c);
    [[nodiscard]] double posicionMedio() const { return _posicionMedio; }
    void setPosicionMedio(double p);

Q_SIGNALS:
    void changed();

protected:
    Dibujo dibujar(double escala) override;

private:
    void _cambiar();
    void _medir();

    QString _texto;
    QFont _fuente;
    QColor _inicio = Qt::white;
    QColor _medio = Qt::white;
    QColor _fin = Qt::white;
    double _posicionMedio = -1;
};
