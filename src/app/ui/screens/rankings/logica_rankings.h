#pragma once

#include "models/song.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

// What the rankings screen decides without the service: its chart and type
// chips, the info text of each row, the source label and the look of the
// places.
class LogicaRankings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaRankings &i();
    static LogicaRankings *create(QQmlEngine *, QJSEngine *);

    // The chart keys in chip order: "week", "plays", "rating", "favorites".
    [[nodiscard]] static QStringList graficas();
    // The chip text of a chart; "" for an unknown key.
    Q_INVOKABLE [[nodiscard]] static QString textoGrafica(const QString &grafica);
    // [{clave, texto, icono}] in chip order.
    Q_INVOKABLE [[nodiscard]] static QVariantList chipsGraficas();
    // [{clave, texto, color}]: "Todo" (clave "") then the four types offered.
    Q_INVOKABLE [[nodiscard]] static QVariantList chipsTipos();

    // The row's info text: the score rounded (halves away from zero) for
    // the counting charts, "★ " with one decimal for the rating. A missing
    // score is 0 where it is rounded; the rating says "Sin valorar".
    [[nodiscard]] static QString infoFila(const QString &grafica, std::optional<double> puntos);
    Q_INVOKABLE [[nodiscard]] static QString info(const QString &grafica, const QVariant &puntos);

    // "Ranking · " + the chart's chip text.
    Q_INVOKABLE [[nodiscard]] static QString origen(const QString &grafica);

    // The place shown for row i (from 0): 1, 2 and 3 are medals (1-3),
    // later places 0.
    Q_INVOKABLE [[nodiscard]] static int medalla(int fila);
    Q_INVOKABLE [[nodiscard]] static int tamanoPuesto(int fila) { return medalla(fila) > 0 ? 22 : 16; }

private:
    LogicaRankings() = default;
};
