#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Taps, double taps and swipes on an area (the player's cover). A swipe is
// judged by how fast it ends, from the events' own timestamps over the
// last tenth of a second: only one faster than its direction's threshold
// counts; a slower one does nothing, and a press that hardly moved is a tap.
class ZonaGestos : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Pixels per second a sideways / an upward or downward swipe must end at.
    Q_PROPERTY(double umbralHorizontal READ umbralHorizontal WRITE setUmbralHorizontal NOTIFY umbralesChanged)
    Q_PROPERTY(double umbralVertical READ umbralVertical WRITE setUmbralVertical NOTIFY umbralesChanged)

public:
    // How far a press moves before it is a drag, not a tap.
    static constexpr double kArrastre = 10;

    explicit ZonaGestos(QQuickItem *padre = nullptr);

    [[nodiscard]] double umbralHorizontal() const { return _umbralH; }
    void setUmbralHorizontal(double v);
    [[nodiscard]] double umbralVertical() const { return _umbralV; }
    void setUmbralVertical(double v);

    // "izquierda", "derecha", "arriba", "abajo" or "" for a drag that moved
    // (dx, dy) overall and ended at (vx, vy) pixels per second; the
    // dominant axis decides. A threshold of 0 or less turns its axis off.
    [[nodiscard]] static QString sentido(QPointF movido, QPointF velocidad, double umbralH, double umbralV);

    struct Muestra {
        QPointF posicion;
        quint64 ms = 0;
    };
    // The velocity at the end of a drag from its samples (oldest first).
    [[nodiscard]] static QPointF velocidadFinal(const QList<Muestra> &muestras);

Q_SIGNALS:
    void umbralesChanged();
    void toque();
    void dobleToque();
    void deslizamiento(const QString &sentido);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseUngrabEvent() override;

private:
    QList<Muestra> _muestras;
    QPointF _inicio;
    bool _arrastrando = false;
    bool _doble = false;
    double _umbralH = 300;
    double _umbralV = 0;
};
