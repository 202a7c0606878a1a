#pragma once

#include "theme/constantes_tema.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

namespace bl {

// The colour a player view wants for the current song: the tint of nothing
// playing without a song; the song's own colour (or that tint) while the
// cover colour is being derived; the cover colour once it has answered.
// Answers for a song that is no longer current are dropped.
class ColorDeCancion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hayCancion READ hayCancion WRITE setHayCancion NOTIFY entradaChanged)
    Q_PROPERTY(QString portada READ portada WRITE setPortada NOTIFY entradaChanged)
    Q_PROPERTY(QColor colorPropio READ colorPropio WRITE setColorPropio NOTIFY entradaChanged)
    Q_PROPERTY(QColor deseado READ deseado NOTIFY deseadoChanged)

public:
    static constexpr QRgb kSinCancion = tema::sinPortada;

    explicit ColorDeCancion(QObject *padre = nullptr);

    [[nodiscard]] bool hayCancion() const { return _hayCancion; }
    [[nodiscard]] QString portada() const { return _portada; }
    [[nodiscard]] QColor colorPropio() const { return _colorPropio; }
    [[nodiscard]] QColor deseado() const { return _deseado; }

    void setHayCancion(bool v);
    void setPortada(const QString &v);
    void setColorPropio(const QColor &v);

Q_SIGNALS:
    void entradaChanged();
    void deseadoChanged();

private:
    void recalcular();
    QCoro::Task<> pedir(quint64 turno, QString portada, QColor propio);
    void fijar(const QColor &c);

    bool _hayCancion = false;
    QString _portada;
    QColor _colorPropio;
    QColor _deseado = QColor::fromRgba(kSinCancion);
    quint64 _turno = 0;
    bool _pendiente = false;
};

} // namespace bl
