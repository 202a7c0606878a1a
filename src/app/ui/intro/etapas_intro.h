#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The five stages of the start screen's entrance, each mapped from its part
// of the entrance clock with its own curve.
class EtapasIntro : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal entrada READ entrada WRITE setEntrada NOTIFY changed)
    Q_PROPERTY(qreal logoOpacidad READ logoOpacidad NOTIFY changed)
    Q_PROPERTY(qreal logoEscala READ logoEscala NOTIFY changed)
    Q_PROPERTY(qreal disco READ disco NOTIFY changed)
    Q_PROPERTY(qreal titulo READ titulo NOTIFY changed)
    Q_PROPERTY(qreal barras READ barras NOTIFY changed)

public:
    using QObject::QObject;

    // The stretch [desde, hasta] of t mapped to 0..1 and passed through the curve.
    [[nodiscard]] static qreal tramo(qreal t, qreal desde, qreal hasta, const QEasingCurve &curva);
    // Ease-out cubic, as the exit zoom uses it.
    Q_INVOKABLE [[nodiscard]] static qreal salidaCubica(qreal t);

    [[nodiscard]] qreal entrada() const { return _entrada; }
    void setEntrada(qreal e);
    [[nodiscard]] qreal logoOpacidad() const;
    [[nodiscard]] qreal logoEscala() const;
    [[nodiscard]] qreal disco() const;
    [[nodiscard]] qreal titulo() const;
    [[nodiscard]] qreal barras() const;

Q_SIGNALS:
    void changed();

private:
    qreal _entrada = 0;
};
