#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The small decisions of the player views: the texts they print, the slider
// rounding, the wheel steps and which buttons the right part of the bar has
// room for. The views bind to these and keep no logic of their own.
class LogicaReproductor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LogicaReproductor &i();
    static LogicaReproductor *create(QQmlEngine *, QJSEngine *);

    // m:ss from milliseconds, whole seconds; minutes are never split into
    // hours (75 minutes give 75:00). Negative counts as 0.
    Q_INVOKABLE [[nodiscard]] static QString _tiempo(double ms);
    // 0.5 → "0,5×", 1.25 → "1,25×", 2.0 → "2×".
    Q_INVOKABLE [[nodiscard]] static QString textoVelocidad(double velocidad);
    // The speed slider's value rounded to the nearest 0.05.
    Q_INVOKABLE [[nodiscard]] static double velocidadDeDeslizador(double valor);
    // Whether a preset speed is the present one.
    Q_INVOKABLE [[nodiscard]] static bool velocidadElegida(double opcion, double actual);

    // Labels of the sleep-timer presets: "30 minutos", "1 h", "1 h 30 min".
    Q_INVOKABLE [[nodiscard]] static QString etiquetaTemporizador(int minutos);
    // The minutes dialog writes the minutes always: "1 h 0 min".
    Q_INVOKABLE [[nodiscard]] static QString textoMinutos(int minutos);
    Q_INVOKABLE [[nodiscard]] static QString avisoTemporizador(int minutos);
    // The countdown: an invalid end means "at the end of the song".
    Q_INVOKABLE [[nodiscard]] static QString cuentaAtras(const QDateTime &fin, const QDateTime &ahora);
    Q_INVOKABLE [[nodiscard]] static QString cuentaAtrasAhora(const QDateTime &fin);

    // Seek bar. Durations below 0 are unknown.
    Q_INVOKABLE [[nodiscard]] static double totalMs(double duracionReproductorMs, double duracionCancionS);
    Q_INVOKABLE [[nodiscard]] static double valorDeslizador(double posicionMs, double totalMs);
    Q_INVOKABLE [[nodiscard]] static QString textoTotal(double totalMs, double valorMs, bool restante);

    // Volume: "silencio", "bajo" or "alto"; the wheel step (Qt's angle
    // delta, positive is up) gives the new volume, or -1 when the event has
    // no vertical part and must be left alone.
    Q_INVOKABLE [[nodiscard]] static QString nivelVolumen(double volumen);
    Q_INVOKABLE [[nodiscard]] static double volumenTrasRueda(double volumen, double anguloY);

    // Which buttons the right part of the player bar has room for.
    Q_INVOKABLE [[nodiscard]] static bool caben(const QString &boton, double ancho);
};
