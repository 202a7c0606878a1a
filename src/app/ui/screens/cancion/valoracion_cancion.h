#pragma once

#include "models/song_detail.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The community rating of the song screen and the user's own score. It
// starts from the first detail it is given and keeps its state while the
// screen is shown (a reload hands the same song again and changes nothing).
// A score fills the boxes at once; the average follows the service's
// answer, and a refused score puts the previous one back.
class ValoracionCancion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SongDetail detalle READ detalle WRITE setDetalle NOTIFY detalleChanged)
    Q_PROPERTY(double media READ media NOTIFY changed)
    Q_PROPERTY(QVariant miNota READ qmlMiNota NOTIFY changed)
    // How many boxes are filled: the own score, 0 without one.
    Q_PROPERTY(int llenas READ llenas NOTIFY changed)
    // A number for views (qmllint of Qt 6.4 knows no 64-bit integer type).
    Q_PROPERTY(double cuenta READ cuenta NOTIFY changed)
    Q_PROPERTY(bool conMedia READ conMedia NOTIFY changed)
    Q_PROPERTY(QString textoMedia READ textoMedia NOTIFY changed)
    Q_PROPERTY(QString textoCuenta READ textoCuenta NOTIFY changed)

public:
    explicit ValoracionCancion(QObject *padre = nullptr);

    [[nodiscard]] const SongDetail &detalle() const { return _detalle; }
    void setDetalle(const SongDetail &d);

    [[nodiscard]] double media() const { return _media; }
    [[nodiscard]] std::optional<int> miNota() const { return _miNota; }
    // The detail's count, plus the user's first score given here.
    [[nodiscard]] qint64 cuenta() const;
    // The average line shows once there is a rating or an own score.
    [[nodiscard]] bool conMedia() const;
    [[nodiscard]] QString textoMedia() const;
    // "  (12)"
    [[nodiscard]] QString textoCuenta() const;

    [[nodiscard]] int llenas() const { return _miNota.value_or(0); }
    // Whether box n (1 … 10) is filled.
    Q_INVOKABLE [[nodiscard]] bool llena(int n) const { return _miNota && n <= *_miNota; }

    // Sends the score n (1 … 10). {ok, valor: the new average} or the
    // failure, after which the previous score is back.
    Q_INVOKABLE QCoro::QmlTask valorar(int n);
    QCoro::Task<QVariant> _valorar(int n);

Q_SIGNALS:
    void detalleChanged();
    void changed();

private:
    [[nodiscard]] QVariant qmlMiNota() const { return _miNota ? QVariant(*_miNota) : QVariant(); }

    SongDetail _detalle;
    bool _iniciada = false;
    double _media = 0;
    std::optional<int> _miNota;
    quint64 _pedido = 0;
};
