#pragma once

#include "audio/handler/reloj.h"

#include <QList>
#include <QPointer>

namespace pruebas {

// A clock driven by hand: time moves only in avanzar(), which fires every
// timer that falls due on the way, in order, at its own moment.
class RelojFalso final : public Reloj {
public:
    explicit RelojFalso(QDateTime inicio = QDateTime(QDate(2026, 3, 14), QTime(22, 0, 0)));

    [[nodiscard]] QDateTime ahora() const override;
    [[nodiscard]] Temporizador *crear(QObject *padre) override;

    void avanzar(std::chrono::milliseconds d);
    [[nodiscard]] std::chrono::milliseconds transcurrido() const { return _ahora; }

private:
    class Falso;
    QDateTime _inicio;
    std::chrono::milliseconds _ahora {0};
    QList<QPointer<Falso>> _temporizadores;
};

} // namespace pruebas
